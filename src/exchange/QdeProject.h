#pragma once

#include "models/Timestamp.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QUuid>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// What a REFI-QDA project file (project.qde) says, as read: only what a Corvelo project can
// hold, with the rest counted. The GUIDs of what a file holds by the hundred thousand (selections,
// notes, users) are kept as QUuid, the others as text in lower case; every reference of the file
// has been checked to name something in it. Times are read into local times as they are met.
namespace Qde {

struct Code {
    QString guid;
    QString name;
    QString description;
    bool codable = true;
    int parent = -1;     // index in Project::codes, -1 at the top
    QList<int> children; // indexes, in the file's order
    qint64 codings = 0;  // codings of text selections that name it
};

struct Coding {
    int code = -1; // index in Project::codes
    int user = -1; // its creating user, index in Project::selection_users; -1 when none is named
};

// A text selection as kept: its texts and the lists it holds stand in its source's
// Selections, which hold a million of them in little more than a few bytes each.
struct Selection {
    QUuid guid;
    qint64 start = 0; // code points
    qint64 end = 0;
    int creating_user = -1; // index in Project::selection_users, -1 when none is named
    int subject = -1;       // index in Project::cases: the first case whose SelectionRef names it
    std::optional<Timestamp> created, modified; // local; nothing when absent or malformed
    // Where its name, description, codings and NoteRefs stand in the source's Selections.
    quint32 name_at = 0, name_size = 0, description_at = 0, description_size = 0;
    quint32 codings_at = 0, codings_count = 0, notes_at = 0, notes_count = 0;
};

// The text selections of one source, in the file's order.
struct Selections {
    std::vector<Selection> list;
    std::vector<Coding> codings;
    std::vector<QUuid> note_refs;
    QByteArray texts; // names and descriptions, UTF-8

    QString name(const Selection& s) const {
        return QString::fromUtf8(texts.constData() + s.name_at, qsizetype(s.name_size));
    }
    QString description(const Selection& s) const {
        return QString::fromUtf8(texts.constData() + s.description_at,
                                 qsizetype(s.description_size));
    }
    std::span<const Coding> codings_of(const Selection& s) const {
        return {codings.data() + s.codings_at, s.codings_count};
    }
    std::span<const QUuid> note_refs_of(const Selection& s) const {
        return {note_refs.data() + s.notes_at, s.notes_count};
    }
};

// The selections of every source while the project is open, kept in memory while they are
// few and in a temporary file once they are many: an archive's file holds millions, more
// than a desktop should hold in memory. A source's selections are read back one source at a
// time; reading is safe from any one thread at a time.
class SelectionStore {
public:
    SelectionStore();
    ~SelectionStore();
    SelectionStore(const SelectionStore&) = delete;
    SelectionStore& operator=(const SelectionStore&) = delete;

    // Keeps the selections of the next source; returns their index.
    int put(const Selections& selections);
    Selections get(int index) const;
    // Keeps them in place of those of that index, which had the same counts.
    void replace(int index, const Selections& selections);

private:
    struct Block {
        QByteArray bytes; // while in memory
        qint64 at = -1;   // in the file, once there
        qint64 size = 0;
    };
    qint64 to_file(const QByteArray& bytes); // where it was written
    std::vector<Block> blocks_;
    qint64 in_memory_ = 0;
    std::unique_ptr<QTemporaryFile> file_;
    mutable QMutex mutex_;
};

struct TextSource {
    QString guid;
    QString name;
    QString created;
    QString plain_text_path;            // as written, or empty
    std::optional<QString> inline_text; // PlainTextContent
    qint64 selection_count = 0;
    int stored = -1; // index of its selections in Project::selections
};

struct Variable {
    QString guid;
    QString name;
};

struct Case {
    QString guid;
    QString name;
    QList<std::pair<int, QString>> values; // variable index, value as written
    QStringList source_refs;               // GUIDs
    QList<QUuid> selection_refs;
};

struct Note {
    QUuid guid;
    QString name;
    QString text;
    QString plain_text_path; // a note kept as a file of the package
};

// What the file holds that a Corvelo project cannot, counted for the summary.
struct LeftOut {
    qint64 other_sources = 0;    // pictures, PDF, audio, video
    qint64 other_selections = 0; // graphic, PDF, audio, video and transcript selections
    qint64 source_codings = 0;   // codings of a whole source
    qint64 sets = 0;
    qint64 links = 0;
    qint64 graphs = 0;
};

struct Project {
    QString name;
    QString origin;
    QUuid creating_user; // null when none is named
    QString created;
    QString description;
    QHash<QUuid, QString> users; // names
    QList<Code> codes;           // every code, parents before children
    QList<Variable> variables;
    QList<Case> cases;
    QList<TextSource> sources;
    std::shared_ptr<SelectionStore> selections;
    QList<QUuid> selection_users; // creating users that selections and codings name
    QHash<QUuid, Note> notes;
    QList<QUuid> project_note_refs;
    LeftOut left_out;

    // Whether the file says it was written by Corvelo.
    bool from_corvelo() const { return origin.startsWith(QLatin1String("Corvelo")); }
    // "Pai > Filho": a code's place in the tree, as the mapping file names it.
    QString code_path(int index) const;
    // The text selections of the source of that index.
    Selections selections_of(int source) const;
    qint64 selection_count() const;
};

} // namespace Qde

// Moved in memory as bytes when their lists grow: a file holds a hundred thousand selections.
Q_DECLARE_TYPEINFO(Qde::Coding, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(Qde::TextSource, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(Qde::Code, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(Qde::Case, Q_RELOCATABLE_TYPE);
