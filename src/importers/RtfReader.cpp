#include "importers/RtfReader.h"

#include "common/AppError.h"
#include "common/FileOps.h"
#include "importers/ParagraphLayout.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace RtfReader {
namespace {

// Destinations whose text is not the body's: tables of the document, its metadata, pictures
// and objects, headers and footers, notes, annotations, list labels, field instructions,
// shapes (as the DOCX reader skips its text boxes).
bool holds_no_body_text(std::string_view word) {
    for (std::string_view name : {"fonttbl",
                                  "colortbl",
                                  "stylesheet",
                                  "info",
                                  "pict",
                                  "object",
                                  "objdata",
                                  "header",
                                  "headerl",
                                  "headerr",
                                  "headerf",
                                  "footer",
                                  "footerl",
                                  "footerr",
                                  "footerf",
                                  "footnote",
                                  "listtext",
                                  "pntext",
                                  "pntxta",
                                  "pntxtb",
                                  "pn",
                                  "fldinst",
                                  "listtable",
                                  "listoverridetable",
                                  "revtbl",
                                  "rsidtbl",
                                  "filetbl",
                                  "themedata",
                                  "colorschememapping",
                                  "datastore",
                                  "latentstyles",
                                  "xmlnstbl",
                                  "generator",
                                  "annotation",
                                  "atnid",
                                  "atnauthor",
                                  "atndate",
                                  "atnref",
                                  "shp",
                                  "shpinst",
                                  "shprslt",
                                  "nonshppict",
                                  "docvar",
                                  "userprops",
                                  "template",
                                  "bkmkstart",
                                  "bkmkend",
                                  "pgdsctbl",
                                  "xe",
                                  "tc",
                                  "txe",
                                  "mmathPr",
                                  "sp",
                                  "sv",
                                  "sn"})
        if (word == name)
            return true;
    return false;
}

// The code page a font's \fcharset stands for (0 and 1: the document's own).
int code_page_of_charset(int charset) {
    switch (charset) {
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 255:
        return 437;
    default:
        return 0;
    }
}

std::optional<QStringDecoder> decoder_for(int code_page) {
    QList<QByteArray> names;
    switch (code_page) {
    case 437:
    case 850:
    case 852:
    case 860:
    case 863:
    case 865:
    case 866:
        names << "IBM" + QByteArray::number(code_page);
        break;
    case 10000:
        names << "macintosh";
        break;
    case 932:
        names << "windows-31j"
              << "Shift_JIS";
        break;
    case 936:
        names << "GBK";
        break;
    case 949:
        names << "windows-949"
              << "EUC-KR";
        break;
    case 950:
        names << "Big5";
        break;
    case 65001:
        names << "UTF-8";
        break;
    default:
        names << "windows-" + QByteArray::number(code_page);
    }
    for (const QByteArray& name : names) {
        QStringDecoder decoder(name.constData());
        if (decoder.isValid())
            return decoder;
    }
    return std::nullopt;
}

struct GroupState {
    bool skip = false;     // inside a destination with no body text
    bool deleted = false;  // tracked deletion
    bool in_table = false; // \intbl
    int nesting = 1;       // \itap: 1 is a body-level table
    int unicode_skip = 1;  // \uc: characters standing in for each \u
    int code_page = 1252;
    bool font_table = false;
};

class Parser {
public:
    Parser(const QByteArray& rtf, const Limits& limits) : rtf_(rtf), limits_(limits) {}

    QString run() {
        if (!rtf_.startsWith("{\\rtf"))
            throw AppError(QCoreApplication::translate(
                "RtfReader", "o arquivo não é um documento RTF (falta o início "
                             "\"{\\rtf\")"));
        groups_.push_back({});
        while (at_ < rtf_.size())
            step();
        if (groups_.size() > 1)
            throw AppError(QCoreApplication::translate(
                               "RtfReader", "o arquivo RTF está incompleto ou corrompido (%1 "
                                            "grupo(s) não fechado(s))")
                               .arg(groups_.size() - 1));
        flush_bytes();
        if (!paragraph_.isEmpty()) // the last paragraph, when no \par ends it
            end_paragraph();
        return layout_.text();
    }

private:
    GroupState& state() { return groups_.back(); }

    void step() {
        const char c = rtf_[at_++];
        switch (c) {
        case '{':
            if (int(groups_.size()) > limits_.max_depth)
                throw AppError(QCoreApplication::translate(
                                   "RtfReader", "o arquivo RTF tem grupos aninhados em mais de %1 "
                                                "níveis")
                                   .arg(limits_.max_depth));
            flush_bytes();
            groups_.push_back(groups_.back());
            pending_skip_ = 0;
            return;
        case '}':
            flush_bytes();
            if (groups_.size() <= 1)
                throw AppError(QCoreApplication::translate(
                    "RtfReader", "o arquivo RTF está corrompido (chave '}' sem "
                                 "grupo aberto)"));
            groups_.pop_back();
            pending_skip_ = 0;
            return;
        case '\\':
            control();
            return;
        case '\r':
        case '\n':
            return;
        default:
            byte(c);
        }
    }

    void control() {
        if (at_ >= rtf_.size())
            return;
        const char c = rtf_[at_];
        if (!is_letter(c)) {
            ++at_;
            symbol(c);
            return;
        }
        const qsizetype start = at_;
        while (at_ < rtf_.size() && is_letter(rtf_[at_]) && at_ - start < 32)
            ++at_;
        const std::string_view word(rtf_.constData() + start, size_t(at_ - start));
        std::optional<int> parameter;
        const qsizetype number_start = at_;
        if (at_ < rtf_.size() && rtf_[at_] == '-')
            ++at_;
        long long value = 0;
        while (at_ < rtf_.size() && rtf_[at_] >= '0' && rtf_[at_] <= '9') {
            if (at_ - number_start < 11)
                value = value * 10 + (rtf_[at_] - '0');
            ++at_;
        }
        if (at_ > number_start && rtf_[number_start] == '-' && at_ - number_start == 1)
            at_ = number_start; // a lone '-' is text
        else if (at_ > number_start)
            parameter = int(std::clamp<long long>(rtf_[number_start] == '-' ? -value : value,
                                                  INT32_MIN, INT32_MAX));
        if (at_ < rtf_.size() && rtf_[at_] == ' ')
            ++at_; // the delimiter belongs to the word
        control_word(word, parameter);
    }

    static bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    void symbol(char c) {
        switch (c) {
        case '\'': {
            if (at_ + 2 > rtf_.size())
                throw AppError(
                    QCoreApplication::translate("RtfReader", "o arquivo RTF está truncado"));
            bool ok = false;
            const int value = QByteArray(rtf_.constData() + at_, 2).toInt(&ok, 16);
            at_ += 2;
            if (ok)
                byte(char(value));
            return;
        }
        case '*': // an optional destination this reader does not know: no body text
            state().skip = true;
            return;
        case '~':
            unicode(0x00A0);
            return;
        case '_':
            unicode(0x2011);
            return;
        case '-': // optional hyphen
            return;
        case '\r':
        case '\n':
            skip_fallback_or([&] { end_paragraph(); });
            return;
        default: // \\, \{, \} and the rest stand for themselves
            byte(c);
        }
    }

    void control_word(std::string_view word, std::optional<int> parameter) {
        GroupState& s = state();
        if (s.font_table) {
            if (word == "f")
                font_ = parameter.value_or(0);
            else if (word == "fcharset")
                font_code_pages_[font_] = code_page_of_charset(parameter.value_or(0));
            return;
        }
        if (word == "fonttbl") {
            s.font_table = true;
            s.skip = true;
            return;
        }
        if (holds_no_body_text(word)) {
            s.skip = true;
            return;
        }
        if (word == "bin") { // binary data: its bytes are not RTF
            flush_bytes();
            at_ += std::clamp<qsizetype>(parameter.value_or(0), 0, rtf_.size() - at_);
            return;
        }
        if (word == "u") {
            int code = parameter.value_or(0);
            if (code < 0)
                code += 65536;
            unicode(char16_t(code));
            pending_skip_ = s.unicode_skip;
            return;
        }
        if (word == "uc") {
            s.unicode_skip = std::clamp(parameter.value_or(1), 0, 16);
            return;
        }
        if (word == "ansicpg") {
            document_code_page_ = parameter.value_or(1252);
            s.code_page = document_code_page_;
            return;
        }
        if (word == "mac" || word == "pc" || word == "pca") {
            document_code_page_ = word == "mac" ? 10000 : word == "pc" ? 437 : 850;
            s.code_page = document_code_page_;
            return;
        }
        if (word == "f") {
            const int page = font_code_pages_.value(parameter.value_or(0), 0);
            flush_bytes();
            s.code_page = page ? page : document_code_page_;
            return;
        }
        if (word == "deleted") {
            flush_bytes();
            s.deleted = parameter.value_or(1) != 0;
            return;
        }
        if (word == "plain") {
            flush_bytes();
            s.deleted = false;
            return;
        }
        // Table structure.
        if (word == "trowd") {
            row_merged_.clear();
            next_cell_merged_ = false;
            return;
        }
        if (word == "clvmrg" || word == "clmrg") {
            next_cell_merged_ = true;
            return;
        }
        if (word == "cellx") {
            row_merged_.push_back(next_cell_merged_);
            next_cell_merged_ = false;
            return;
        }
        if (word == "pard") {
            s.in_table = false;
            s.nesting = 1;
            return;
        }
        if (word == "intbl") {
            s.in_table = true;
            return;
        }
        if (word == "itap") {
            s.nesting = parameter.value_or(1);
            s.in_table = s.nesting > 0;
            return;
        }
        if (word == "cell" || word == "nestcell") {
            skip_fallback_or([&] { end_cell(word == "nestcell"); });
            return;
        }
        if (word == "row") {
            skip_fallback_or([&] { cell_index_ = 0; });
            return;
        }
        if (word == "nestrow")
            return;
        // Text.
        if (word == "par") {
            skip_fallback_or([&] { end_paragraph(); });
            return;
        }
        if (word == "line")
            return text_char(u'\n');
        if (word == "tab")
            return text_char(u'\t');
        static const QHash<QByteArray, char16_t> characters = {
            {"emdash", 0x2014},  {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
            {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
            {"enspace", 0x2002}, {"qmspace", 0x2005},   {"zwj", 0x200D},       {"zwnj", 0x200C},
            {"zwbo", 0x200B},    {"ltrmark", 0x200E},   {"rtlmark", 0x200F}};
        const auto found =
            characters.constFind(QByteArray::fromRawData(word.data(), qsizetype(word.size())));
        if (found != characters.constEnd())
            return text_char(*found);
        // Any other word (formatting) is a character for \uc's count only.
        if (pending_skip_ > 0)
            --pending_skip_;
    }

    // A control word that stands for a character is also one of \u's fallback characters.
    template <typename Act> void skip_fallback_or(Act act) {
        if (pending_skip_ > 0) {
            --pending_skip_;
            return;
        }
        flush_bytes();
        if (!state().skip)
            act();
    }

    void text_char(char16_t c) {
        skip_fallback_or([&] {
            if (!state().deleted)
                paragraph_ += QChar(c);
        });
    }

    void unicode(char16_t c) {
        flush_bytes();
        if (!state().skip && !state().deleted)
            paragraph_ += QChar(c);
    }

    void byte(char c) {
        if (pending_skip_ > 0) {
            --pending_skip_;
            return;
        }
        if (state().skip || state().deleted)
            return;
        if (bytes_code_page_ != state().code_page)
            flush_bytes();
        bytes_code_page_ = state().code_page;
        bytes_ += c;
    }

    // Bytes of text are decoded together, so that a character of two bytes stays whole.
    void flush_bytes() {
        if (bytes_.isEmpty())
            return;
        auto decoder = decoders_.find(bytes_code_page_);
        if (decoder == decoders_.end()) {
            auto made = decoder_for(bytes_code_page_);
            if (!made)
                throw AppError(QCoreApplication::translate(
                                   "RtfReader", "o RTF usa uma página de código desconhecida "
                                                "(%1)")
                                   .arg(bytes_code_page_));
            decoder = decoders_.emplace(bytes_code_page_, std::move(*made)).first;
        }
        paragraph_ += decoder->second.decode(bytes_);
        bytes_.clear();
    }

    void end_paragraph() {
        flush_bytes();
        const GroupState& s = state();
        if (s.in_table) { // a paragraph of a cell
            if (s.nesting <= 1)
                cell_paragraphs_.push_back(paragraph_.toStdString());
        } else {
            layout_.paragraph() = paragraph_.toStdString();
            layout_.end_paragraph(layout_.body());
        }
        paragraph_.clear();
    }

    void end_cell(bool nested) {
        flush_bytes();
        if (nested || state().nesting > 1) { // a table inside a cell adds nothing
            paragraph_.clear();
            return;
        }
        cell_paragraphs_.push_back(paragraph_.toStdString());
        paragraph_.clear();
        const bool merged = cell_index_ < row_merged_.size() && row_merged_[cell_index_];
        ++cell_index_;
        ParagraphLayout::Texts* out = layout_.open_cell(layout_.tables());
        *out = std::move(cell_paragraphs_);
        cell_paragraphs_.clear();
        layout_.cell_continues_merge(merged);
        layout_.close_cell();
    }

    const QByteArray& rtf_;
    Limits limits_;
    qsizetype at_ = 0;
    std::vector<GroupState> groups_;
    int pending_skip_ = 0;
    int document_code_page_ = 1252;
    int font_ = 0;
    QHash<int, int> font_code_pages_;
    QByteArray bytes_;
    int bytes_code_page_ = 1252;
    std::map<int, QStringDecoder> decoders_;
    QString paragraph_;
    ParagraphLayout::Texts cell_paragraphs_;
    std::vector<bool> row_merged_;
    bool next_cell_merged_ = false;
    size_t cell_index_ = 0;
    ParagraphLayout layout_;
};

} // namespace

QString parse(const QByteArray& rtf, const Limits& limits) {
    return Parser(rtf, limits).run();
}

QString read_text(const QString& path, const Limits& limits) {
    return parse(FileOps::read_regular_file(path, limits.max_file_bytes), limits);
}

} // namespace RtfReader
