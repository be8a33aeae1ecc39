/*
 * Turns small character pictures into the two-part bitmaps of the speed buttons. Each public
 * function holds one picture as 16 strings and passes it with an accent colour to SetGlyph, which
 * paints the normal and greyed images side by side and hands them to the button. Nothing is shared
 * between calls.
 */
#include "app/common/glyphs.h"

#include <string>
#include <vector>

#include "toolkit/controls.h"

namespace {

// Each picture is drawn from 16 rows of 16 characters: '#' dark, '+' accent, '.' light,
// ' ' background. The greyed image uses greys for the same marks.
void SetGlyph(tk::SpeedButton* button, const char* const rows[16], tk::Color accent) {
  // The parameter is a plain pointer, so the compiler does not check the row count. A picture
  // needs 16 rows of 16 characters, or the loops read past its end.
  constexpr int n = 16;
  std::vector<tk::Color> pixels(n * 2 * n);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      char c = rows[y][x];
      // A character other than the three marks counts as background. The greyed image ignores the
      // accent, so a disabled button has no colour.
      tk::Color normal = c == '#' ? 0x202020 : c == '+' ? accent : c == '.' ? 0xFFFFFF : 0xF0F0F0;
      tk::Color grey = c == '#' ? 0x808080 : c == '+' ? 0xA0A0A0 : c == '.' ? 0xE0E0E0 : 0xF0F0F0;
      // A line is 32 pixels wide, normal image on the left and greyed on the right. For x = 3, y =
      // 2 the normal pixel is 2 * 32 + 3 = 67 and the greyed one 67 + 16 = 83.
      pixels[static_cast<std::size_t>(y * n * 2 + x)] = normal;
      pixels[static_cast<std::size_t>(y * n * 2 + n + x)] = grey;
    }
  }
  button->SetGlyph(n, n, pixels);
}

}  // namespace

void SetTableGlyph(tk::SpeedButton* button) {
  static const char* const rows[16] = {
      "                ", " ############## ", " #++++++++++++# ", " ############## ",
      " #...#........# ", " ############## ", " #...#........# ", " ############## ",
      " #...#........# ", " ############## ", " #...#........# ", " ############## ",
      " #...#........# ", " ############## ", "                ", "                "};
  SetGlyph(button, rows, 0x0000C0);
}

// The accent draws the hands: down column 7 from row 4 to row 8, then right to column 10.
void SetStopwatchGlyph(tk::SpeedButton* button) {
  static const char* const rows[16] = {
      "      ####      ", "       ##       ", "     ######     ", "   ##......##   ",
      "  #....+.....#  ", "  #....+.....#  ", " #.....+......# ", " #.....+......# ",
      " #.....++++...# ", " #............# ", " #............# ", "  #..........#  ",
      "  #..........#  ", "   ##......##   ", "     ######     ", "                "};
  SetGlyph(button, rows, 0xC00000);
}

void SetPrinterGlyph(tk::SpeedButton* button) {
  static const char* const rows[16] = {
      "                ", "    ########    ", "    #......#    ", "    #......#    ",
      "    #......#    ", "  ############  ", " #............# ", " #..........+.# ",
      " #............# ", " ############## ", " ##..........## ", "  #..........#  ",
      "  #..........#  ", "  ############  ", "                ", "                "};
  SetGlyph(button, rows, 0x00A000);
}

void SetBinGlyph(tk::SpeedButton* button) {
  static const char* const rows[16] = {
      "      ####      ", "  ############  ", "  #..........#  ", "  ############  ",
      "   #.+..+..+.#  ", "   #.+..+..+.#  ", "   #.+..+..+.#  ", "   #.+..+..+.#  ",
      "   #.+..+..+.#  ", "   #.+..+..+.#  ", "   #.+..+..+.#  ", "   #.+..+..+.#  ",
      "   #.+..+..+.#  ", "   ##########   ", "                ", "                "};
  SetGlyph(button, rows, 0x606060);
}

// The accent fills the door leaf, and the single light dot within it is in row 7.
void SetFarewellGlyph(tk::SpeedButton* button) {
  static const char* const rows[16] = {
      "                ", "   ##########   ", "   #..##....#   ", "   #..#+#...#   ",
      "   #..#++#..#   ", "   #..#+++#.#   ", "   #..#+++#.#   ", "   #..#+.+#.#   ",
      "   #..#+++#.#   ", "   #..#+++#.#   ", "   #..#+++#.#   ", "   #...#++#.#   ",
      "   #....#+#.#   ", "   ##########   ", "                ", "                "};
  SetGlyph(button, rows, 0x8B5A2B);
}
