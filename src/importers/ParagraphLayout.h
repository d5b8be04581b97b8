#pragma once

#include <QString>
#include <deque>
#include <string>
#include <vector>

// How the readers of word-processing documents lay a document's text out, so that the same
// document saved in two formats gives the same text: the paragraphs of the body in document
// order, then the cells of its tables row by row and cell by cell, all joined with LF. A
// cell's text is its own paragraphs (a table inside a cell adds nothing), and a cell that
// continues a vertical merge repeats nothing. Texts are UTF-8 until the end.
class ParagraphLayout {
public:
    using Texts = std::vector<std::string>;

    Texts* body() { return &pieces_; }
    Texts* tables() { return &tables_; }

    // The paragraph being written; it goes into out when it ends (nested paragraphs, whose
    // out is null, add to the one around them).
    std::string& paragraph() { return paragraph_; }
    void end_paragraph(Texts* out);

    // A cell whose text goes into out (null: a table nested in a cell, whose text is dropped).
    // Returns where the cell's paragraphs go.
    Texts* open_cell(Texts* out);
    void cell_continues_merge(bool continues) { cells_.back().continues_merge = continues; }
    void close_cell();

    QString text() const;
    static std::string join(const Texts& texts);

private:
    struct Cell {
        Texts* out;
        Texts paragraphs;
        bool continues_merge = false;
    };
    std::deque<Cell> cells_; // references into it stay valid as cells open and close
    std::string paragraph_;
    Texts pieces_;
    Texts tables_;
};
