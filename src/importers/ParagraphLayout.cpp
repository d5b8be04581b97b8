#include "importers/ParagraphLayout.h"

#include <QStringDecoder>

void ParagraphLayout::end_paragraph(Texts* out) {
    if (!out)
        return;
    out->push_back(std::move(paragraph_));
    paragraph_.clear();
}

ParagraphLayout::Texts* ParagraphLayout::open_cell(Texts* out) {
    cells_.push_back({out, {}, false});
    return &cells_.back().paragraphs;
}

void ParagraphLayout::close_cell() {
    const Cell& cell = cells_.back();
    if (!cell.continues_merge && cell.out)
        cell.out->push_back(join(cell.paragraphs));
    cells_.pop_back();
}

std::string ParagraphLayout::join(const Texts& texts) {
    std::string joined;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            joined += '\n';
        joined += texts[i];
    }
    return joined;
}

QString ParagraphLayout::text() const {
    Texts all = pieces_;
    all.insert(all.end(), tables_.begin(), tables_.end());
    const std::string bytes = join(all);
    // QString::fromUtf8 would drop a leading U+FEFF, which is text here.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}
