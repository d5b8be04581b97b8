// Import throughput: one large DOCX transcript, and a batch of a hundred TXT transcripts.
#include "database/DatabaseManager.h"
#include "database/ProjetoRepository.h"
#include "importers/ImportService.h"
#include "common/AppError.h"
#include "support/DocxFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <zlib.h>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString sentence =
    QStringLiteral("Entrevistada: a praça do bairro é onde a gente se encontra depois do trabalho, "
                   "perto do rio e da avenida nova. ");

// Returns the package path; xml_bytes receives the size of its document.xml.
QString make_large_docx(const QString& folder, int paragraphs, qint64& xml_bytes) {
    QString body;
    for (int i = 0; i < paragraphs; ++i)
        body += DocxFactory::p(sentence.repeated(1 + i % 5));
    const QString path = folder + "/grande.docx";
    DocxFactory::write_docx(path, body);
    xml_bytes = DocxFactory::document_xml(body).size();
    return path;
}

QStringList make_txt_files(const QString& folder, int count, int bytes_each) {
    QStringList paths;
    const QByteArray line = sentence.toUtf8() + "\r\n";
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("%1/entrevista_%2.txt").arg(folder).arg(i);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        while (f.size() < bytes_each)
            f.write(line);
        paths << path;
    }
    return paths;
}

void open_project(const QString& root) {
    QDir().mkpath(root + "/entrevistas");
    DatabaseManager::get_instance().initialize_db(root + "/projeto.tavessa");
    Projeto projeto;
    projeto.nome = "Bench";
    auto session = DatabaseManager::get_instance().get_session();
    ProjetoRepository::insert(*session, projeto);
    session->commit();
}

void BM_ImportLargeDocx(benchmark::State& state) {
    QTemporaryDir sources;
    qint64 xml_bytes = 0;
    const QString docx =
        make_large_docx(sources.path(), static_cast<int>(state.range(0)), xml_bytes);
    qint64 text_chars = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir project;
        open_project(project.path());
        state.ResumeTiming();
        const Entrevista e = ImportService::import_interview(docx, project.path());
        text_chars = e.texto_extraido.size();
        state.PauseTiming();
        DatabaseManager::get_instance().close();
        state.ResumeTiming();
    }
    state.counters["document_xml_bytes"] = static_cast<double>(xml_bytes);
    state.counters["text_chars"] = static_cast<double>(text_chars);
    state.SetBytesProcessed(state.iterations() * xml_bytes); // throughput of document.xml
}
BENCHMARK(BM_ImportLargeDocx)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// DOCX text extraction alone, and its floor: the same part inflated by unzip and read by
// libxml2's streaming reader (xmllint), two processes in a pipe, in the same run.
void BM_DocxExtract(benchmark::State& state) {
    QTemporaryDir sources;
    qint64 xml_bytes = 0;
    const QString docx = make_large_docx(sources.path(), 20000, xml_bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(ImportService::extract_text_from_docx(docx).size());
    state.SetBytesProcessed(state.iterations() * xml_bytes);
}
BENCHMARK(BM_DocxExtract)->Unit(benchmark::kMillisecond);

void BM_DocxReferenceUnzipXmllint(benchmark::State& state) {
    QTemporaryDir sources;
    qint64 xml_bytes = 0;
    const QString docx = make_large_docx(sources.path(), 20000, xml_bytes);
    const QString command =
        QStringLiteral("unzip -p '%1' word/document.xml | xmllint --stream --noout -").arg(docx);
    for (auto _ : state)
        if (QProcess::execute(QStringLiteral("bash"), {QStringLiteral("-c"), command}) != 0)
            state.SkipWithError("unzip | xmllint failed");
    state.SetBytesProcessed(state.iterations() * xml_bytes);
}
BENCHMARK(BM_DocxReferenceUnzipXmllint)->Unit(benchmark::kMillisecond);

// A zip bomb: a 1 GiB part in a 1 MB package, refused before it is inflated.
void BM_RefuseZipBomb(benchmark::State& state) {
    QTemporaryDir sources;
    const QString path = sources.filePath("bomba.docx");
    {
        QuaZip zip(path);
        zip.open(QuaZip::mdCreate);
        QuaZipFile rels(&zip);
        rels.open(QIODevice::WriteOnly, QuaZipNewInfo("_rels/.rels"));
        rels.write(DocxFactory::package_rels());
        rels.close();
        QuaZipFile part(&zip);
        part.open(QIODevice::WriteOnly, QuaZipNewInfo("word/document.xml"), nullptr, 0,
                  Z_DEFLATED, 1);
        const QByteArray block(1 << 20, ' ');
        for (int i = 0; i < 1024; ++i)
            part.write(block);
        part.close();
        zip.close();
    }
    for (auto _ : state) {
        try {
            ImportService::extract_text_from_docx(path);
            state.SkipWithError("the bomb was not refused");
        } catch (const AppError&) {
        }
    }
    state.counters["package_bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_RefuseZipBomb)->Unit(benchmark::kMillisecond);

void BM_ImportHundredTxt(benchmark::State& state) {
    QTemporaryDir sources;
    const QStringList files = make_txt_files(sources.path(), 100, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir project;
        open_project(project.path());
        state.ResumeTiming();
        for (const QString& file : files)
            ImportService::import_interview(file, project.path());
        state.PauseTiming();
        DatabaseManager::get_instance().close();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * files.size() * state.range(0));
    state.SetItemsProcessed(state.iterations() * files.size());
}
BENCHMARK(BM_ImportHundredTxt)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
