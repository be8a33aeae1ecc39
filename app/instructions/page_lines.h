#pragma once
// An instructions page as paragraphs, each translated whole so that a translation breaks
// its own lines; the page's indents stay outside the text, and every line of a paragraph
// after its first takes the paragraph's own indent.

#include <span>
#include <vector>

#include "toolkit/text.h"

struct PageParagraph {
  const char* indent;           // before the first line; the whole line when `text` is null
  const char* text = nullptr;   // marked with TrNoop("Instructions", ...), lines split by \n
  const char* more = nullptr;   // before each further line; null: `indent`
  const char* tail = "";        // after the last line
};

// The page's lines in the language in use.
std::vector<Text> PageLines(std::span<const PageParagraph> page);
