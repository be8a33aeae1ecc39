#pragma once
// The stored match results as the file Data/記録.dat holds them: CP932 text, lines ended by
// CR LF, six lines for each of slots 1..100 in order: Name, Point, Hit, Miss, Spare, DateText.

#include <string>
#include <string_view>

#include "game/seiseki.h"
#include "toolkit/text.h"

inline constexpr int kStoredRecords = 100;
inline constexpr int kLinesPerRecord = 6;
inline constexpr int kRecordFileLines = kStoredRecords * kLinesPerRecord;

// The 600 lines of slots 1..100, each ended by CR LF. Names and dates are written as they
// are; a name must already be on one line (see OneLineName).
Text FormatRecords(const SeisekiTable& t);

// Reads slots 1..100 from the bytes of a record file. Name and date lines are taken as they
// are, even bytes that are not Shift-JIS, so a file saved again is unchanged; only a number
// line can be bad. Each field is stored as soon as its line has been read and checked, so
// when a line is bad the slots before it hold the file's values, the slot being read keeps
// the fields read before the bad line, and everything after it is left as it was; then
// std::runtime_error tells, in Japanese, the file name `fileName`, the line number and the
// offending text. Lines end at CR LF or LF; a file that ends early reads as empty lines;
// lines after the 600th are ignored.
void ParseRecords(std::string_view bytes, SeisekiTable& t, const std::string& fileName);

// The name without CR and LF, so that it stays one line of the record file.
Text OneLineName(const Text& name);
