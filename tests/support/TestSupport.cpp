#include "support/TestSupport.h"

#include "database/DatabaseManager.h"
#include "ui/common/FileDialog.h"
#include "ui/common/MessageBox.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <sys/mount.h>

namespace TestSupport {

void enter_test_mode() {
    QStandardPaths::setTestModeEnabled(true);
    MessageBox::set_test_mode(true);
    FileDialog::set_test_mode(true);
    reset_seams();
}

void reset_seams() {
    MessageBox::reset();
    FileDialog::reset();
}

QString open_database_in(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("projeto.tavessa"));
    DatabaseManager::get_instance().initialize_db(path);
    return path;
}

void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString last_box_text() {
    return MessageBox::shown().isEmpty() ? QString() : MessageBox::shown().last().text;
}

QString last_box_title() {
    return MessageBox::shown().isEmpty() ? QString() : MessageBox::shown().last().title;
}

int box_count() {
    return static_cast<int>(MessageBox::shown().size());
}

SmallDisk::SmallDisk(qint64 bytes) {
    const QByteArray options = "size=" + QByteArray::number(bytes);
    mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0,
                       options.constData()) == 0;
}

SmallDisk::~SmallDisk() {
    if (mounted_)
        ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}

void SmallDisk::fill() {
    QFile filler(dir_.filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

} // namespace TestSupport
