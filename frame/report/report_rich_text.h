#pragma once
#include "frame/report/report_document.h"

#include <vector>

class QTextDocument;

// A rich text laid out for a report: line by line, so that a long text can go on over the next pages.

struct RichTextLine {
    qreal top = 0; // in the text, from its first line
    qreal height = 0;
    std::vector<DrawOp> ops; // relative to the text's top left corner
};

// Lays the document out over `width` pixels, its fonts taken at their size in pixels at 96 dots an inch
// with the faces the reports draw with. A justified line draws word by word where the layout puts each
// word; other lines draw a text for each run of one format. Pictures draw as images, a bulleted
// paragraph's bullet before its first line.
std::vector<RichTextLine> layRichText(QTextDocument& document, qreal width);
