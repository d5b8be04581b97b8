/*
 * Tests the chart, network, report and theme code against a temporary project database, and the
 * main window's reports tab that shows their results. Each test builds a Project, adds evocations
 * through its code() helper, and compares what the static services or the window return with
 * hand-worked figures. The data-driven tests pair a _data slot of rows with a slot that reads each
 * row through QFETCH. init() clears the stored theme before every test and row, and cleanup()
 * closes the shared database after each one.
 */
#include "charts/ChartService.h"
#include "charts/ColorMaps.h"
#include "charts/ReportService.h"
#include "common/AppError.h"
#include "common/ThemeSettings.h"
#include "database/DatabaseManager.h"
#include "database/EntrevistaRepository.h"
#include "database/EvocacaoRepository.h"
#include "database/NameRepository.h"
#include "database/ProjetoRepository.h"
#include "network/NetworkService.h"
#include "support/ProjectBuilder.h"
#include "support/TestSupport.h"
#include "theme/Themes.h"
#include "ui/common/MessageBox.h"
#include "ui/main_window/MainWindow.h"
#include "ui/styles/Styles.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns the session of the DatabaseManager singleton, for tests that commit directly or pass a
// session to repositories.
std::shared_ptr<DbSession> session() {
    return DatabaseManager::get_instance().get_session();
}

// A project folder with an open database; codes are added by name.
struct Project {
    // Members are initialised in declaration order, so dir must stay above builder, whose
    // initialiser reads dir.path(). The folder is removed when the Project is destroyed.
    QTemporaryDir dir;
    TestSupport::ProjectBuilder builder{dir.path()};

    // Every test project starts with one project and one interview with its text file, all
    // committed before any code is added.
    Project() {
        builder.exact_code_names()
            .project("P")
            .interview(TestSupport::Interview("E", "texto").file("e.txt"))
            .commit();
    }
    // Used in the tests only to make a category or spatiality exist without any evocation.
    qint64 category(const QString& nome) { return builder.categoria_id(nome); }
    qint64 spatiality(const QString& nome) { return builder.espacialidade_id(nome); }
    // Adds `times` excerpts for the same category and spatiality pair, then commits once. A times
    // of 0 adds nothing but still commits.
    void code(const QString& cat, const QString& esp, int times = 1) {
        for (int i = 0; i < times; ++i)
            builder.excerpt(TestSupport::Excerpt(cat, esp).span(0, 0).of("t"));
        builder.commit();
    }
    // The graficos folder need not exist; the chart generators are expected to create any missing
    // folders, as placeholders_without_evocations checks with sub/dir.
    QString path(const QString& name) const { return dir.filePath("graficos/" + name); }
};

void store_theme(const QString& id) {
    ThemeSettings::store_theme(id);
}

QColor pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

} // namespace

class TestReports : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::enter_test_mode(); }
    // Clearing the theme settings is what lets the "nothing stored" rows see the default theme
    // even after an earlier row stored one.
    void init() {
        TestSupport::reset_seams();
        QSettings(QStringLiteral("Corvelo"), QStringLiteral("LayoutTheme")).clear();
    }
    void cleanup() { DatabaseManager::get_instance().close(); }

    void chart_palette_follows_stored_theme_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("bg_panel");
        QTest::addColumn<bool>("is_dark");
        // The unknown-id and wrong-case rows expect the same panel colour and dark flag as the
        // nothing-stored row, so any id that matches no theme falls back to the default.
        QTest::newRow("nothing stored") << QString() << "#181825" << true;
        QTest::newRow("light") << "light"
                               << "#e6e9ef" << false;
        QTest::newRow("gruvbox_light") << "gruvbox_light"
                                       << "#f2e5bc" << false;
        QTest::newRow("forest") << "forest"
                                << "#13201a" << true;
        QTest::newRow("unknown id") << "solarized"
                                    << "#181825" << true;
        QTest::newRow("ids are case-sensitive") << "Light"
                                                << "#181825" << true;
    }
    void chart_palette_follows_stored_theme() {
        QFETCH(QString, stored);
        QFETCH(QString, bg_panel);
        QFETCH(bool, is_dark);
        // A default-constructed QString is null and means "store nothing". An empty but non-null
        // string would still be stored.
        if (!stored.isNull())
            store_theme(stored);
        const ChartPalette palette = ChartService::get_theme_colors();
        QCOMPARE(palette.bg_panel, bg_panel);
        QCOMPARE(palette.is_dark, is_dark);
    }

    void colour_maps_ends() {
        QCOMPARE(ColorMaps::plasma(0.0), QColor(13, 8, 135));
        QCOMPARE(ColorMaps::plasma(1.0), QColor(240, 249, 33));
        QCOMPARE(ColorMaps::ylorrd(0.0), QColor("#ffffcc"));
        QCOMPARE(ColorMaps::ylorrd(1.0), QColor("#800026"));
        QCOMPARE(ColorMaps::ylorrd(0.5), QColor("#fd8d3c")); // the middle class
    }

    // Rows sort by code unit: "Baixo" (B) and "Zona" (Z) come before "alto" (a), which comes
    // before "Água" (Á). "Rua" and "rua" stay two columns. Counts: Baixo has 1 per column, Zona 0,
    // alto 1 under "rua", Água 2 under "Rua", so max_count() is 2.
    void crossover_matrix() {
        Project p;
        p.category("Zona"); // used by no evocation: an all-zero row
        p.code("alto", "rua");
        p.code("Água", "Rua", 2);
        p.code("Baixo", "Rua");
        p.code("Baixo", "rua");
        const CrossoverMatrix m = ChartService::get_crossover_matrix();
        QCOMPARE(m.row_labels, QStringList({"Baixo", "Zona", "alto", "Água"}));
        QCOMPARE(m.column_labels, QStringList({"Rua", "rua"}));
        QCOMPARE(m.counts, (QList<QList<qint64>>{{1, 1}, {0, 0}, {0, 1}, {2, 0}}));
        QCOMPARE(m.max_count(), 2);
    }

    // Nodes are the distinct categories plus spatialities, and edges the distinct pairs. Density
    // is edges/(n(n-1)/2) and average degree is 2·edges/n. With 4 nodes and 3 edges: 3/6 = 0.5 and
    // 6/4 = 1.5. The empty row checks that zero nodes give zeros and "Nenhum" rather than a
    // division by zero.
    void network_metrics_data() {
        QTest::addColumn<QStringList>("pairs"); // "category:spatiality", in id order
        QTest::addColumn<qint64>("nodes");
        QTest::addColumn<qint64>("edges");
        QTest::addColumn<double>("density");
        QTest::addColumn<double>("degree");
        QTest::addColumn<QString>("most");
        QTest::newRow("empty") << QStringList() << qint64(0) << qint64(0) << 0.0 << 0.0 << "Nenhum";
        QTest::newRow("one evocation")
            << QStringList({"C:E"}) << qint64(2) << qint64(1) << 1.0 << 1.0 << "C (peso total: 1)";
        QTest::newRow("same pair twice") << QStringList({"C:E", "C:E"}) << qint64(2) << qint64(1)
                                         << 1.0 << 1.0 << "C (peso total: 2)";
        // A (A:X, A:Y) and X (A:X, B:X) both weigh 2, and A wins because it comes first in node
        // order.
        QTest::newRow("ties go to the first node")
            << QStringList({"A:X", "A:Y", "B:X"}) << qint64(4) << qint64(3) << 0.5 << 1.5
            << "A (peso total: 2)";
        // X sits in all three pairs, weight 3, beating every category at weight 1.
        QTest::newRow("spatiality can win") << QStringList({"A:X", "B:X", "C:X"}) << qint64(4)
                                            << qint64(3) << 0.5 << 1.5 << "X (peso total: 3)";
    }
    void network_metrics() {
        QFETCH(QStringList, pairs);
        QFETCH(qint64, nodes);
        QFETCH(qint64, edges);
        QFETCH(double, density);
        QFETCH(double, degree);
        QFETCH(QString, most);
        Project p;
        for (const QString& pair : pairs)
            p.code(pair.section(':', 0, 0), pair.section(':', 1, 1));
        const NetworkMetrics m = NetworkService::get_network_metrics();
        QCOMPARE(m.nodes_count, nodes);
        QCOMPARE(m.edges_count, edges);
        QCOMPARE(m.density, density);
        QCOMPARE(m.avg_degree, degree);
        QCOMPARE(m.most_connected, most);
        // Only the tie row matches. Its node order shows that nodes are added as pairs are met: A
        // and X from the first pair, Y from the second, B from the third. Ids start with cat_ or
        // esp_ by kind.
        if (pairs.size() == 3 && most.startsWith('A')) {
            const Network network = NetworkService::build_network();
            QStringList order;
            for (const NetworkNode& node : network.nodes)
                order << node.label + "/" + node.id.left(4);
            QCOMPARE(order, QStringList({"A/cat_", "X/esp_", "Y/esp_", "B/cat_"}));
            QCOMPARE(network.nodes[0].type, QString("Categoria Discursiva"));
        }
    }

    void frequency_charts_and_heatmap_images_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("categories");
        QTest::newRow("dark, twenty long names") << "dark" << 20;
        QTest::newRow("light, two names") << "light" << 2;
    }
    void frequency_charts_and_heatmap_images() {
        QFETCH(QString, theme);
        QFETCH(int, categories);
        store_theme(theme);
        const ChartPalette palette = ChartPalette::for_theme(theme);
        Project p;
        // Names get a two-digit zero-padded number. Categories alternate between Rua and Praça,
        // and category i is coded i+1 times, so the two-name row gives one evocation and two
        // evocations.
        for (int i = 0; i < categories; ++i)
            p.code(QString("Categoria com um nome bem longo de pesquisa número %1")
                       .arg(i, 2, 10, QChar('0')),
                   i % 2 ? "Praça" : "Rua", i + 1);
        const QString cat = ChartService::generate_category_frequency_chart(p.path("c.png"));
        const QString esp = ChartService::generate_spatiality_frequency_chart(p.path("e.png"));
        const QString heat = ChartService::generate_crossover_matrix_heatmap(p.path("h.png"));
        QCOMPARE(cat, p.path("c.png"));
        // Every image must have its fixed size whatever the number of names, a background equal to
        // the palette's panel colour in two opposite corners, and full opacity.
        for (const auto& [path, size] : QList<QPair<QString, QSize>>{
                 {cat, {1200, 750}}, {esp, {1200, 750}}, {heat, {1500, 1200}}}) {
            const QImage image(path);
            QCOMPARE(image.size(), size);
            QCOMPARE(pixel(image, 0, 0), QColor(palette.bg_panel));
            QCOMPARE(pixel(image, size.width() - 1, size.height() - 1), QColor(palette.bg_panel));
            QCOMPARE(image.pixelColor(0, 0).alpha(), 255);
        }
        // The heatmap's cells: the largest count takes the high end of the colour map and the
        // smallest the low end; a dark palette maps through plasma, a light one through YlOrRd.
        const QImage image(heat);
        QList<QColor> seen;
        // Samples every third pixel in both directions to keep the search short.
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                seen << image.pixelColor(x, y);
        const QColor high = ColorMaps::for_palette(palette.is_dark, 1.0);
        const QColor low = ColorMaps::for_palette(palette.is_dark, 0.0);
        // A colour counts as seen when each channel is within 5 of some sampled pixel.
        auto near = [&seen](const QColor& wanted) {
            for (const QColor& c : seen)
                if (std::abs(c.red() - wanted.red()) < 6 &&
                    std::abs(c.green() - wanted.green()) < 6 &&
                    std::abs(c.blue() - wanted.blue()) < 6)
                    return true;
            return false;
        };
        QVERIFY(near(high));
        QVERIFY(near(low));
    }

    // With one category and one spatiality but no evocation, the matrix is a single zero cell, and
    // the heatmap is still drawn at full size into folders that do not yet exist.
    void placeholders_without_evocations() {
        Project p;
        p.category("Só categoria");
        p.spatiality("Só espacialidade");
        session()->commit();
        const CrossoverMatrix m = ChartService::get_crossover_matrix();
        QCOMPARE(m.counts, (QList<QList<qint64>>{{0}}));
        ChartService::generate_crossover_matrix_heatmap(p.path("sub/dir/h.png"));
        QCOMPARE(QImage(p.path("sub/dir/h.png")).size(), QSize(1500, 1200));
    }

    // No Project is built here, so no database is open. Generation must throw AppError and leave
    // no file behind.
    void charts_need_an_open_project() {
        QTemporaryDir dir;
        QVERIFY_THROWS_EXCEPTION(
            AppError, ChartService::generate_category_frequency_chart(dir.filePath("x.png")));
        QVERIFY(!QFileInfo::exists(dir.filePath("x.png")));
    }

    // The reports tab.
    void refresh_fills_the_tab() {
        // The window is pointed at the project by hand; until a refresh, the figures show "-" and
        // the matrix table is empty.
        Project p;
        MainWindow window;
        window.project_root = p.dir.path();
        window.active_project = ProjetoRepository::first(*session());
        window.update_project_ui_state();
        QCOMPARE(window.lbl_net_nodes->text(), QString("-"));
        QCOMPARE(window.matrix_table->rowCount(), 0);

        // The silent refresh on a project without evocations shows no box and fills zeros. Density
        // has four decimals and degree two. The table shows a single placeholder cell.
        window.generate_project_reports_silent();
        QCOMPARE(TestSupport::box_count(), 0);
        QCOMPARE(window.lbl_net_nodes->text(), QString("0"));
        QCOMPARE(window.lbl_net_edges->text(), QString("0"));
        QCOMPARE(window.lbl_net_density->text(), QString("0.0000"));
        QCOMPARE(window.lbl_net_degree->text(), QString("0.00"));
        QCOMPARE(window.lbl_net_most_conn->text(), QString("Nenhum"));
        QCOMPARE(window.matrix_table->item(0, 0)->text(), QString("Nenhum dado disponível ainda."));
        // Each figure under its caption.
        auto* form = static_cast<QFormLayout*>(window.metrics_form->layout());
        for (const auto& [value, caption] : {std::pair{window.lbl_net_nodes, "Total de Nós:"},
                                             {window.lbl_net_degree, "Grau Médio:"},
                                             {window.lbl_net_most_conn, "Mais Conectado:"}}) {
            auto* label = qobject_cast<QLabel*>(form->labelForField(value));
            QVERIFY2(label, caption);
            QCOMPARE(label->text(), QString::fromUtf8(caption));
        }
        // The tab shows the 1200x750 category chart at half size.
        QCOMPARE(window.cat_chart_lbl->pixmap().size(), QSize(600, 375));

        p.code("A", "X");
        p.code("A", "Y");
        p.code("B", "X");
        // Under a Brazilian default locale, density must still read "0.5000" with a dot, so the
        // figures do not follow the default locale. The locale is reset so later tests are
        // unaffected.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        window.btn_gen_all->click();
        QLocale::setDefault(QLocale::c());
        QCOMPARE(TestSupport::last_box_title(), QString("Sucesso"));
        QCOMPARE(TestSupport::last_box_text(),
                 "Relatórios, gráficos e matriz gerados e atualizados com sucesso!\nSalvos em: " +
                     p.dir.path() + "/graficos");
        QCOMPARE(window.lbl_net_density->text(), QString("0.5000"));
        QCOMPARE(window.lbl_net_degree->text(), QString("1.50"));
        QCOMPARE(window.lbl_net_most_conn->text(), QString("A (peso total: 2)"));
        // The button refresh moves to tab 1, unlike the silent refresh and the theme change.
        QCOMPARE(window.central_tab_widget->currentIndex(), 1);
        QCOMPARE(window.cat_chart_lbl->pixmap().size(), QSize(600, 375));
        // The heatmap keeps the 1500x1200 aspect ratio at 450 pixels high.
        QCOMPARE(window.heatmap_lbl->pixmap().size(), QSize(562, 450));
        for (const char* file : {"frequencia_categorias.png", "frequencia_espacialidades.png",
                                 "heatmap_cruzamento.png"})
            QVERIFY(QFileInfo::exists(p.dir.filePath(QString("graficos/") + file)));
        QCOMPARE(window.matrix_table->horizontalHeaderItem(1)->text(), QString("Y"));
        QCOMPARE(window.matrix_table->verticalHeaderItem(1)->text(), QString("B"));
        QCOMPARE(window.matrix_table->item(1, 1)->text(), QString("0"));
        // The A-X cell, count 1, gets a translucent tint; the B-Y cell, count 0, has no brush at
        // all.
        QCOMPARE(window.matrix_table->item(0, 0)->background().color(), QColor(203, 166, 247, 64));
        QCOMPARE(window.matrix_table->item(1, 1)->background().style(), Qt::NoBrush);

        // Closing (and opening another project) leaves no figures of this one on show.
        window.close_project();
        QCOMPARE(window.lbl_net_nodes->text(), QString("-"));
        QCOMPARE(window.matrix_table->rowCount(), 0);
        QVERIFY(window.cat_chart_lbl->pixmap().isNull());
        QCOMPARE(window.heatmap_lbl->text(),
                 QString("Clique em 'Atualizar Dados e Gráficos' para ver a matriz gráfica."));
    }

    // A first refresh shows 2 nodes. The graficos folder is then replaced by a plain file of the
    // same name, so writing the images fails on the next refresh.
    void failed_refresh_keeps_what_was_shown() {
        Project p;
        p.code("A", "X");
        MainWindow window;
        window.project_root = p.dir.path();
        window.active_project = ProjetoRepository::first(*session());
        window.update_project_ui_state();
        window.generate_project_reports_silent();
        QCOMPARE(window.lbl_net_nodes->text(), QString("2"));
        QDir(p.dir.filePath("graficos")).removeRecursively();
        QFile blocker(p.dir.filePath("graficos"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        p.code("B", "Y");
        window.central_tab_widget->setCurrentIndex(0);
        window.btn_gen_all->click();
        QCOMPARE(TestSupport::last_box_title(), QString("Erro ao gerar relatórios"));
        QVERIFY(TestSupport::last_box_text().startsWith(
            "Erro no processamento dos gráficos e matriz:\n"));
        // The new evocation B-Y would make 4 nodes, but a failed refresh keeps the earlier figures
        // and the current tab.
        QCOMPARE(window.lbl_net_nodes->text(), QString("2"));
        QCOMPARE(window.central_tab_widget->currentIndex(), 0);
        TestSupport::reset_seams();
        // The blocking file is still there, so this refresh fails too; being silent, it must show
        // no box. Resetting just before it makes box_count cover only this call.
        window.generate_project_reports_silent(); // silent: no box
        QCOMPARE(TestSupport::box_count(), 0);
    }

    // Themes.
    void style_sheets() {
        // An unknown id gives the same sheet as "dark". The brace count and the 21-entry window
        // list pin the sheet's shape for every theme.
        const QString light = Styles::get_theme_qss("light");
        QVERIFY(
            light.startsWith("QMainWindow {\n    background-color: #eff1f5;\n    color: #4c4f69;"));
        QCOMPARE(Styles::get_theme_qss("nao-existe"), Styles::get_theme_qss("dark"));
        QCOMPARE(Styles::get_theme_qss("dark").count('{'), 67);
        for (const Theme& theme : Themes::all())
            QCOMPARE(theme.window.size(), 21);
        QCOMPARE(Themes::all().size(), 8);
        QVERIFY(Styles::get_theme_qss("dracula").contains(
            "QListWidget::item:hover {\n    background-color: rgba(255, 121, 198, 0.25);"));
    }

    void window_starts_in_stored_theme_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("checked");
        QTest::newRow("nothing stored") << QString() << "Escuro (Catppuccin)";
        QTest::newRow("nord") << "nord"
                              << "Nord (Glacial)";
        // An unknown stored id still gets a stylesheet, the same one get_theme_qss gives for that
        // id, but no theme action is checked.
        QTest::newRow("unknown") << "rosa"
                                 << "";
    }
    void window_starts_in_stored_theme() {
        QFETCH(QString, stored);
        QFETCH(QString, checked);
        if (!stored.isNull())
            store_theme(stored);
        MainWindow window;
        QCOMPARE(window.styleSheet(), Styles::get_theme_qss(stored.isNull() ? "dark" : stored));
        QStringList checked_labels;
        for (QAction* action : window.theme_group->actions())
            if (action->isChecked())
                checked_labels << action->text();
        QCOMPARE(checked_labels, checked.isEmpty() ? QStringList() : QStringList({checked}));
        QCOMPARE(window.theme_group->actions().size(), 8);
        // The first appearance entry is the default theme's label.
        QCOMPARE(window.appearance_menu->actions().first()->text(), QString("Escuro (Catppuccin)"));
    }

    void theme_change_redraws_reports_silently() {
        Project p;
        p.code("A", "X");
        MainWindow window;
        window.project_root = p.dir.path();
        window.active_project = ProjetoRepository::first(*session());
        // Triggering a theme action stores it, restyles the window and redraws the charts of the
        // open project. Unlike the button, it shows no box and keeps the current tab.
        window.theme_actions.value("light")->trigger();
        QCOMPARE(ThemeSettings::stored_theme(), QString("light"));
        QCOMPARE(window.styleSheet(), Styles::get_theme_qss("light"));
        QCOMPARE(TestSupport::box_count(), 0);
        QCOMPARE(window.central_tab_widget->currentIndex(), 0);
        const QImage light(p.dir.filePath("graficos/frequencia_categorias.png"));
        QCOMPARE(light.pixelColor(0, 0), QColor("#e6e9ef"));
        // A second trigger of the checked action must not uncheck it.
        window.theme_actions.value("light")->trigger(); // choosing it again stays checked
        QVERIFY(window.theme_actions.value("light")->isChecked());
        window.change_theme("nord");
        QCOMPARE(QImage(p.dir.filePath("graficos/frequencia_categorias.png")).pixelColor(0, 0),
                 QColor("#3b4252"));
        // Without a project nothing is drawn.
        window.project_root.clear();
        QFile::remove(p.dir.filePath("graficos/frequencia_categorias.png"));
        window.change_theme("dark");
        QVERIFY(!QFileInfo::exists(p.dir.filePath("graficos/frequencia_categorias.png")));
    }

    // A full disk: the earlier image stays whole and the system's reason is given.
    void chart_on_full_disk_keeps_the_earlier_image() {
        // A 1 MiB file system that tests can fill. Without one the test is skipped.
        TestSupport::SmallDisk disk(1024 * 1024);
        if (!disk.mounted())
            QSKIP("needs a small file system of its own (root)");
        // The Project only supplies an open database; the chart is written onto the small disk.
        Project p;
        const QString target = disk.path() + "/graficos/c.png";
        ChartService::generate_category_frequency_chart(target);
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray good = f.readAll();
        f.close();
        // After the disk is filled, a second write of the same chart must throw AppError carrying
        // the system's reason.
        disk.fill();
        try {
            ChartService::generate_category_frequency_chart(target);
            QFAIL("writing the chart should fail on a full disk");
        } catch (const AppError& e) {
            QVERIFY2(e.message().contains("No space left on device"), qPrintable(e.message()));
        }
        // The file still holds the bytes from the first write, and no other file, hidden or not,
        // is left in the folder.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), good);
        QCOMPARE(QDir(disk.path() + "/graficos").entryList(QDir::Files | QDir::Hidden),
                 QStringList({"c.png"}));
    }

    // The report read once agrees with each piece read on its own.
    void one_read_report_matches_the_pieces() {
        // Includes "água" and "Água" as separate categories and "Sem uso" with no evocation, so
        // the report's ordering and empty rows are checked against each single read.
        Project p;
        p.code("Medo", "Rua", 3);
        p.code("água", "Praça", 2);
        p.code("Água", "Rua", 2);
        p.code("Medo", "Praça");
        p.code("Zelo", "Rio", 2);
        p.category("Sem uso");
        auto s = session();
        const auto report = ReportService::build(*s, ChartService::get_theme_colors());
        auto as_list = [](const QList<EvocacaoRepository::NameCount>& counts) {
            QList<QPair<QString, qint64>> list;
            for (const auto& c : counts)
                list.append({c.nome, c.count});
            return list;
        };
        QCOMPARE(report.category_counts, as_list(EvocacaoRepository::count_by_category(*s)));
        QCOMPARE(report.spatiality_counts, as_list(EvocacaoRepository::count_by_spatiality(*s)));
        const CrossoverMatrix matrix = ChartService::get_crossover_matrix();
        QCOMPARE(report.matrix.row_labels, matrix.row_labels);
        QCOMPARE(report.matrix.counts, matrix.counts);
        const NetworkMetrics metrics = NetworkService::get_network_metrics();
        QCOMPARE(report.metrics.most_connected, metrics.most_connected);
        QCOMPARE(report.metrics.density, metrics.density);
        QCOMPARE(report.category_chart.size(), QSize(1200, 750));
        QCOMPARE(report.heatmap.size(), QSize(1500, 1200));

        // The files hold the rendered pixels.
        const QStringList paths = ReportService::save_images(report, p.dir.filePath("graficos"));
        QCOMPARE(QImage(paths[2]).convertToFormat(QImage::Format_RGB32),
                 report.heatmap.convertToFormat(QImage::Format_RGB32));
    }
};

// Generates main() for the test class. The moc include below is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestReports)
#include "tst_reports.moc"
