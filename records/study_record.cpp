// The study record's events, its weak-poem switch and the reads for the statistics.
#include "records/study_record.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "records/study_record_sql.h"

namespace {

// Turns the events of a match into rows of the record and answers the simpler questions of the
// options and statistics. A match starts in memory only, under the id kNotYetKept, and its events
// then go through MatchTransaction, which writes the match's own rows first when they are still
// missing. The reading events share match_.endedPosition, so that a position is accounted for
// once. A wrong touch leaves a mark in match_ that the same reading's end looks at before it
// grades the poem. Options and queries stand apart from the match and open the file themselves
// when needed.
const char* const kWeakPracticeOption = "weak_poem_practice";
const char* const kKimarijiPracticeOption = "kimariji_practice";
const char* const kFitToScreenOption = "fit_to_screen";
const char* const kLanguageOption = "language";

}  // namespace

// Made and ended here, beside the listener's calls, so that the record's table of virtual
// calls is made where they are defined.
StudyRecord::StudyRecord(std::string utf8Path, Trouble trouble, Access access)
    : path_(std::move(utf8Path)), trouble_(std::move(trouble)), access_(access) {
  // Never creates the file: when it is missing, db_ stays null and later calls try again.
  Open(false);
}

StudyRecord::~StudyRecord() {
  // Settling comes before closing, while the database can still be written.
  SettleMatch();
  Close();
}

void StudyRecord::MatchStarted(const MatchSetup& setup) {
  // A match that was never ended is settled here, before the next line wipes its state.
  SettleMatch();
  match_ = {};
  match_.id = kNotYetKept;
  match_.setup = setup;
  match_.nameA = ToUtf8(setup.nameA);
  if (setup.twoPlayers) match_.nameB = ToUtf8(setup.nameB);
  // One before the first reading, so that this one passes the "position <= endedPosition" test:
  // with firstPosition 1 this is 0, position 1 is written, and a second report of 1 is dropped.
  match_.endedPosition = setup.firstPosition - 1;
  match_.started = Now();
  // The first ten characters, "YYYY-MM-DD". The day is fixed at the start, so a match that runs
  // past midnight keeps it.
  match_.day = match_.started.substr(0, 10);
}

void StudyRecord::CardTaken(Taker who, int position, int poem, int tick, int points,
                            int takeMs, int kimarijiMs) {
  if (match_.id == 0 || position <= match_.endedPosition) return;
  std::string taker = NameOf(who);
  // Done before the transaction, so that the taker already counts as present when the rows are
  // written.
  if (!taker.empty()) MarkPresent(taker);
  takeMs = std::max(0, takeMs);
  // Someone took it; the same name on both sides is one player.
  bool took = MatchTransaction([&] {
    Statement s(*this, kInsertReading);
    s.Int(1, match_.id).Int(2, position).Int(3, poem).Int(4, static_cast<int>(who));
    s.Int(5, tick).Int(6, points).Int(7, takeMs);
    if (kimarijiMs == kNoKimarijiMs)
      s.Null(8);
    else
      s.Int(8, kimarijiMs);
    if (s.Step() != SQLITE_DONE) return false;
    if (Statement(*this, kCountReading).Int(1, match_.id).Step() != SQLITE_DONE) return false;
    // The computer's takes stay in the reading row alone; only a player's side gets cards, points
    // and times added.
    if (who != Taker::Computer && !AddToSide(static_cast<int>(who), 1, points, 1, tick, takeMs))
      return false;
    // Each participant gets one outcome: the taker a read and a take, another player a poem lost
    // to another side. When the computer took the card, no name matches and every participant lost
    // it.
    for (const std::string& name : Participants()) {
      if (name != taker) {
        if (!EndReadingFor(name, poem, true, !GradedAgain(name, position))) return false;
        continue;
      }
      if (!AddToPoem(name, poem, 1, 1, 0, tick, 0) ||
          !AddToDay(name, poem, 1, 1, 0, tick, takeMs, 0))
        return false;
      // A wrong touch in this reading has already graded the poem, so the take still counts in the
      // totals but adds no second review.
      if (!GradedAgain(name, position) && !Review(name, poem, GradeOf(TakeOutcome(takeMs))))
        return false;
    }
    return true;
  });
  // Written or not, this reading's end is accounted for: it is not written twice.
  (void)took;
  match_.endedPosition = position;
}

void StudyRecord::ReadingEnded(int position, int poem) {
  if (match_.id == 0 || position <= match_.endedPosition) return;
  MatchTransaction([&] {
    Statement s(*this, kInsertReading);
    // Nulls from the taker onward mark a reading nobody took; a take has its Taker number in
    // column 4.
    s.Int(1, match_.id).Int(2, position).Int(3, poem).Null(4).Null(5).Null(6).Null(7).Null(8);
    if (s.Step() != SQLITE_DONE) return false;
    if (Statement(*this, kCountReading).Int(1, match_.id).Step() != SQLITE_DONE) return false;
    for (const std::string& name : Participants()) {
      // Nobody took it: the player did not, which the model counts as not recalled.
      if (!EndReadingFor(name, poem, false, !GradedAgain(name, position))) return false;
    }
    return true;
  });
  match_.endedPosition = position;
}

void StudyRecord::DeadReadingEnded(int position, int poem) {
  if (match_.id == 0 || position <= match_.endedPosition) return;
  MatchTransaction([&] {
    return Statement(*this, kInsertDeadReading)
               .Int(1, match_.id)
               .Int(2, position)
               .Int(3, poem)
               .Step() == SQLITE_DONE;
  });
  // Moves on even when the write failed, as for the other readings, so a repeated report is
  // ignored.
  match_.endedPosition = position;
}

void StudyRecord::WrongTouch(Taker who, int position, int cardPoem, int readPoem) {
  if (match_.id == 0 || who == Taker::Computer) return;
  std::string name = NameOf(who);
  MarkPresent(name);
  // Worked out before the name is added to match_.again below: of two wrong touches by one player
  // at position 7, the first reviews the poem read and the second is only recorded. With no poem
  // being read (0) there is no review.
  bool reviewRead = readPoem > 0 && !GradedAgain(name, position);
  bool kept = true;
  // There is no match row to refer to yet, so the touch waits in memory, with its review decision
  // already made.
  if (match_.id == kNotYetKept)
    match_.held.push_back({who, position, cardPoem, readPoem, reviewRead});
  else
    kept = MatchTransaction(
        [&] { return KeepWrongTouch(who, position, cardPoem, readPoem, reviewRead); });
  // The poem read is graded once for this reading: its end adds no second review.
  if (kept && readPoem > 0) {
    // The list holds the names for one position only, so the first touch at another position
    // empties it. A touch that could not be written adds no name, which leaves the grading to the
    // reading's end.
    if (match_.againPosition != position) match_.again.clear();
    match_.againPosition = position;
    match_.again.push_back(name);
  }
}

void StudyRecord::MatchEnded() {
  if (match_.id == 0) return;
  // A match still without rows has nothing to mark as finished.
  if (match_.id != kNotYetKept)
    MatchTransaction(
        [&] { return Statement(*this, kEndMatch).Int(1, match_.id).Step() == SQLITE_DONE; });
  SettleMatch();
  // Comes last, so that whatever settling wrote is copied out of the log too.
  EmptyTheLog();
}

bool StudyRecord::Switch(const char* option, bool& kept) {
  if (!Open(false)) return kept;
  Statement s(*this, kGetOption);
  s.Str(1, option);
  // A stored value replaces the one held for the run; with no row, or on trouble, `kept` stays as
  // it was.
  if (ReadRows(s)) kept = s.Column(0) != 0;
  return kept;
}

void StudyRecord::SetSwitch(const char* option, bool on, bool& kept) {
  kept = on;  // kept for the run even when the file cannot keep it
  if (access_ == Access::ReadOnly) return;
  // Transaction may create a missing file, so setting an option can be what first makes the
  // record.
  Transaction([&] {
    return Statement(*this, kSetOption).Str(1, option).Int(2, on).Step() == SQLITE_DONE;
  });
}

bool StudyRecord::WeakPractice() { return Switch(kWeakPracticeOption, weakPractice_); }
void StudyRecord::SetWeakPractice(bool on) {
  SetSwitch(kWeakPracticeOption, on, weakPractice_);
}
bool StudyRecord::KimarijiPractice() { return Switch(kKimarijiPracticeOption, kimarijiPractice_); }
void StudyRecord::SetKimarijiPractice(bool on) {
  SetSwitch(kKimarijiPracticeOption, on, kimarijiPractice_);
}
bool StudyRecord::FitToScreen() { return Switch(kFitToScreenOption, fitToScreen_); }
void StudyRecord::SetFitToScreen(bool on) { SetSwitch(kFitToScreenOption, on, fitToScreen_); }

// A text is kept behind a mark, so that the column's number affinity never turns one that
// looks like a number ("1e3") into another text.
namespace {
constexpr std::string_view kTextMark = "text:";
}

std::string StudyRecord::TextOption(const char* name) {
  if (!Open(false)) return {};
  Statement s(*this, kGetOption);
  s.Str(1, name);
  if (!ReadRows(s)) return {};
  std::string kept = s.ColumnText(0);
  // rfind from position 0 matches only at the very start: "text:1e3" gives "1e3", while a value
  // without the mark, such as a plain number, gives an empty text.
  return kept.rfind(kTextMark, 0) == 0 ? kept.substr(kTextMark.size()) : std::string();
}

void StudyRecord::SetTextOption(const char* name, const std::string& utf8) {
  if (access_ == Access::ReadOnly) return;
  Transaction([&] {
    return Statement(*this, kSetOption).Str(1, name).Str(2, std::string(kTextMark) + utf8).Step() == SQLITE_DONE;
  });
}

int StudyRecord::LanguageChoice() {
  if (!Open(false)) return languageChoice_;
  Statement s(*this, kGetOption);
  s.Str(1, kLanguageOption);
  // As with the switches, the last known choice stands when the file has no answer.
  if (ReadRows(s)) languageChoice_ = static_cast<int>(s.Column(0));
  return languageChoice_;
}

void StudyRecord::SetLanguageChoice(int choice) {
  languageChoice_ = choice;  // kept for the run even when the file cannot keep it
  if (access_ == Access::ReadOnly) return;
  Transaction([&] {
    return Statement(*this, kSetOption).Str(1, kLanguageOption).Int(2, choice).Step() ==
           SQLITE_DONE;
  });
}

int StudyRecord::IntOption(const char* name, int fallback) {
  if (!Open(false)) return fallback;
  Statement s(*this, kGetOption);
  s.Str(1, name);
  // Unlike the switches, nothing is remembered for the run: a value that could not be written
  // reads back as the fallback, or as the older stored one.
  return ReadRows(s) ? static_cast<int>(s.Column(0)) : fallback;
}

void StudyRecord::SetIntOption(const char* name, int value) {
  if (access_ == Access::ReadOnly) return;
  Transaction([&] {
    return Statement(*this, kSetOption).Str(1, name).Int(2, value).Step() == SQLITE_DONE;
  });
}

std::vector<Text> StudyRecord::Players() {
  std::vector<Text> names;
  if (!Open(false)) return names;
  // ReadRows also returns false on trouble, so the list may hold just the names read before it.
  Statement s(*this, kPlayers);
  while (ReadRows(s)) names.push_back(sj(s.ColumnText(0)));
  return names;
}

PoemHistories StudyRecord::HistoriesOf(const Text& name) {
  PoemHistories h;
  if (!Open(false)) return h;
  Statement s(*this, kHistories);
  s.Str(1, ToUtf8(name));
  while (ReadRows(s)) ReadHistoryRow(s, h);
  return h;
}

bool StudyRecord::ReadHistoryRow(Statement& s, PoemHistories& h) {
  long long poem = s.Column(0);
  // Checked at full width, before the cast to int and the indexing. HistoriesOf ignores the
  // result, so such a row is skipped and the rows after it are still read.
  if (poem < 1 || poem > 100) return false;
  PoemHistory& p = h[static_cast<int>(poem)];
  p.read = s.Column(1);
  p.taken = s.Column(2);
  p.other = s.Column(3);
  p.tickSum = s.Column(4);
  p.wrong = s.Column(5);
  return true;
}

std::vector<MatchProgress> StudyRecord::ProgressOf(const Text& name) {
  std::vector<MatchProgress> out;
  if (!Open(false)) return out;
  Statement s(*this, kProgress);
  s.Str(1, ToUtf8(name));
  // The columns come in the order of MatchProgress's fields: points, cards, takes, tick sum.
  while (ReadRows(s))
    out.push_back({static_cast<int>(s.Column(0)), static_cast<int>(s.Column(1)),
                   static_cast<int>(s.Column(2)), s.Column(3)});
  return out;
}
