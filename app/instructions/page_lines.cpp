/*
 * Turns paragraphs into a flat list of lines, translating each one whole before splitting it at
 * its newlines.
 */
#include "app/instructions/page_lines.h"

#include <string>
#include <string_view>

#include "toolkit/translation.h"

std::vector<Text> PageLines(std::span<const PageParagraph> page) {
  std::vector<Text> lines;
  for (const PageParagraph& p : page) {
    if (p.text == nullptr) {
      lines.push_back(sj(p.indent));
      continue;
    }
    const std::string text = Tr("Instructions", p.text);
    std::string_view rest = text;
    const char* indent = p.indent;
    // With indent "* ", more "  " and tail ".", the text "A\nB" gives "* A" and "  B.": the tail
    // waits for the last line.
    for (;;) {
      const std::size_t end = rest.find('\n');
      std::string line = indent;
      line += rest.substr(0, end);
      if (end == std::string_view::npos) {
        lines.push_back(sj(line + p.tail));
        break;
      }
      lines.push_back(sj(line));
      rest.remove_prefix(end + 1);
      indent = p.more != nullptr ? p.more : p.indent;
    }
  }
  return lines;
}
