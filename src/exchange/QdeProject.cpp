#include "exchange/QdeProject.h"

#include "common/AppError.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <cstring>
#include <type_traits>

namespace Qde {
namespace {

static_assert(std::is_trivially_copyable_v<Selection>);
static_assert(std::is_trivially_copyable_v<Coding>);
static_assert(std::is_trivially_copyable_v<QUuid>);

// Below this the selections stay in memory: a study's usual file never touches the disk.
constexpr qint64 memory_bound = 16 * 1024 * 1024;

struct Header {
    quint64 list, codings, note_refs, texts; // counts
};

template <typename T> void append(QByteArray& bytes, const std::vector<T>& items) {
    bytes.append(reinterpret_cast<const char*>(items.data()), qsizetype(items.size() * sizeof(T)));
}

template <typename T> const char* take(const char* at, quint64 count, std::vector<T>& items) {
    items.resize(size_t(count));
    if (count > 0) // an empty vector may have no storage to copy into
        std::memcpy(static_cast<void*>(items.data()), at, size_t(count) * sizeof(T));
    return at + count * sizeof(T);
}

QByteArray bytes_of(const Selections& s) {
    const Header header{s.list.size(), s.codings.size(), s.note_refs.size(),
                        quint64(s.texts.size())};
    QByteArray bytes;
    bytes.reserve(qsizetype(sizeof header + header.list * sizeof(Selection) +
                            header.codings * sizeof(Coding) + header.note_refs * sizeof(QUuid) +
                            header.texts));
    bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
    append(bytes, s.list);
    append(bytes, s.codings);
    append(bytes, s.note_refs);
    bytes.append(s.texts);
    return bytes;
}

Selections selections_of(const QByteArray& bytes) {
    Header header;
    std::memcpy(&header, bytes.constData(), sizeof header);
    Selections s;
    const char* at = bytes.constData() + sizeof header;
    at = take(at, header.list, s.list);
    at = take(at, header.codings, s.codings);
    at = take(at, header.note_refs, s.note_refs);
    s.texts = QByteArray(at, qsizetype(header.texts));
    return s;
}

} // namespace

SelectionStore::SelectionStore() = default;
SelectionStore::~SelectionStore() = default;

qint64 SelectionStore::to_file(const QByteArray& bytes) {
    if (!file_) {
        file_ = std::make_unique<QTemporaryFile>(
            QDir(QDir::tempPath()).filePath(QStringLiteral("corvelo-selecoes-XXXXXX")));
        if (!file_->open())
            throw AppError(QCoreApplication::translate(
                               "QdeProject", "Não foi possível criar um arquivo temporário para as "
                                             "seleções do projeto: %1")
                               .arg(file_->errorString()));
    }
    const qint64 at = file_->size();
    if (!file_->seek(at) || file_->write(bytes) != bytes.size())
        throw AppError(QCoreApplication::translate(
                           "QdeProject",
                           "Não foi possível guardar as seleções do projeto num arquivo "
                           "temporário: %1")
                           .arg(file_->errorString()));
    return at;
}

int SelectionStore::put(const Selections& selections) {
    QMutexLocker lock(&mutex_);
    Block block;
    block.bytes = bytes_of(selections);
    block.size = block.bytes.size();
    in_memory_ += block.size;
    blocks_.push_back(std::move(block));
    if (file_ || in_memory_ > memory_bound) { // from now on every block goes to the file
        for (Block& b : blocks_)
            if (b.at < 0) {
                b.at = to_file(b.bytes);
                b.bytes = QByteArray();
            }
        in_memory_ = 0;
    }
    return int(blocks_.size()) - 1;
}

Selections SelectionStore::get(int index) const {
    QMutexLocker lock(&mutex_);
    const Block& block = blocks_[size_t(index)];
    if (block.at < 0)
        return selections_of(block.bytes);
    QByteArray bytes(qsizetype(block.size), Qt::Uninitialized);
    if (!file_->seek(block.at) || file_->read(bytes.data(), block.size) != block.size)
        throw AppError(QCoreApplication::translate(
                           "QdeProject", "Não foi possível ler as seleções do projeto do arquivo "
                                         "temporário: %1")
                           .arg(file_->errorString()));
    return selections_of(bytes);
}

void SelectionStore::replace(int index, const Selections& selections) {
    QMutexLocker lock(&mutex_);
    Block& block = blocks_[size_t(index)];
    QByteArray bytes = bytes_of(selections);
    Q_ASSERT(bytes.size() == block.size);
    if (block.at < 0) {
        block.bytes = std::move(bytes);
        return;
    }
    if (!file_->seek(block.at) || file_->write(bytes) != bytes.size())
        throw AppError(QCoreApplication::translate(
                           "QdeProject",
                           "Não foi possível guardar as seleções do projeto num arquivo "
                           "temporário: %1")
                           .arg(file_->errorString()));
}

Selections Project::selections_of(int source) const {
    const int stored = sources[source].stored;
    if (stored < 0 || !selections)
        return {};
    return selections->get(stored);
}

qint64 Project::selection_count() const {
    qint64 count = 0;
    for (const TextSource& source : sources)
        count += source.selection_count;
    return count;
}

} // namespace Qde
