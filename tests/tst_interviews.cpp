// The interviews' service without a window: what a deletion sets aside and how it comes back
// when the project moved on meanwhile.
#include "common/AppError.h"
#include "common/Language.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/Statement.h"
#include "importers/ImportService.h"
#include "interviews/InterviewService.h"
#include "support/ProjectBuilder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

std::shared_ptr<DbSession> session() {
    return DatabaseManager::get_instance().get_session();
}

QByteArray bytes_of(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A project with two imported interviews ("Maria", its copy entrevistas/maria.txt, with two
// evocations; then "Joao").
struct Project {
    TestSupport::ImportProject folder;
    QString root = folder.root;
    qint64 maria = 0;
    qint64 joao = 0;
    Project() {
        maria =
            ImportService::import_interview(folder.source("maria.txt", "Fala da Maria."), root).id;
        joao = ImportService::import_interview(folder.source("joao.txt", "Fala do João."), root).id;
        TestSupport::ProjectBuilder project(*session());
        project.excerpt(TestSupport::Excerpt("Medo", "Rua").in("Maria").span(0, 4));
        project.excerpt(TestSupport::Excerpt("Lazer", "Praça").in("Maria").span(5, 7));
        project.commit();
    }
};

} // namespace

class TestInterviews : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(Language::apply(Language::Code::Portuguese)); }
    void init() { DatabaseManager::get_instance().close(); }

    // A copy of the same name imported after the deletion keeps its place: the deleted one
    // comes back under a free name, and its row says so.
    void copy_comes_back_under_a_free_name() {
        Project p;
        InterviewRemoval removal = InterviewService::remove(*session(), p.root, p.maria);
        QVERIFY(QFile::exists(removal.kept_copy));
        QVERIFY(QFileInfo(removal.kept_copy).absolutePath().startsWith(p.root));
        QVERIFY(!p.folder.copies().contains("maria.txt"));
        const qint64 other =
            ImportService::import_interview(p.folder.source("maria.txt", "Outra fala."), p.root).id;
        QVERIFY(other != p.maria && other != p.joao);

        InterviewService::restore(*session(), p.root, removal);
        const auto back = EntrevistaRepository::find(*session(), p.maria);
        QVERIFY(back);
        QCOMPARE(back->caminho_relativo_arquivo,
                 QString("entrevistas") + QDir::separator() + "maria_1.txt");
        QCOMPARE(bytes_of(p.root + "/entrevistas/maria_1.txt"), QByteArray("Fala da Maria."));
        QCOMPARE(bytes_of(p.root + "/entrevistas/maria.txt"), QByteArray("Outra fala."));
        QCOMPARE(EvocacaoRepository::all_of_interview(*session(), p.maria).size(), 2);
        QVERIFY(!QFileInfo::exists(InterviewService::kept_folder(p.root)));
    }

    // An interview imported after the deletion took its key: nothing comes back, the copy
    // stays set aside and the message says why; once dropped, the copy is gone.
    void key_taken_meanwhile_refuses_and_keeps_the_copy() {
        Project p;
        InterviewRemoval removal = InterviewService::remove(*session(), p.root, p.joao);
        const qint64 other =
            ImportService::import_interview(p.folder.source("nova.txt", "Nova."), p.root).id;
        QCOMPARE(other, p.joao); // SQLite gives the largest key again
        try {
            InterviewService::restore(*session(), p.root, removal);
            QFAIL("restored over another interview");
        } catch (const AppError& error) {
            QCOMPARE(error.message(),
                     QString("outra entrevista já tem o número %1 no projeto.").arg(p.joao));
        }
        QCOMPARE(EntrevistaRepository::find(*session(), p.joao)->titulo, QString("Nova"));
        QVERIFY(QFile::exists(removal.kept_copy));
        QVERIFY(!p.folder.copies().contains("joao.txt"));
        InterviewService::drop_kept_copy(removal);
        QVERIFY(!QFileInfo::exists(InterviewService::kept_folder(p.root)));
    }

    void rename_and_link_refuse_what_cannot_be() {
        Project p;
        try {
            InterviewService::rename(*session(), p.maria, "   ");
            QFAIL("empty title taken");
        } catch (const AppError& error) {
            QCOMPARE(error.message(), QString("o título não pode ficar vazio."));
        }
        try {
            InterviewService::link_subject(*session(), p.maria, 999);
            QFAIL("missing subject linked");
        } catch (const AppError& error) {
            QCOMPARE(error.message(),
                     QString("o sujeito entrevistado não existe mais no projeto."));
        }
        const auto stored = EntrevistaRepository::find(*session(), p.maria);
        QCOMPARE(stored->titulo, QString("Maria"));
        QCOMPARE(stored->sujeito_id, std::optional<qint64>());
    }
};

QTEST_GUILESS_MAIN(TestInterviews)
#include "tst_interviews.moc"
