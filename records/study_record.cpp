// The study record's events, its weak-poem switch and the reads for the statistics.
#include "records/study_record.h"

#include <algorithm>
#include <string>
#include <vector>

#include "records/study_record_sql.h"

namespace {

const char* const kWeakPracticeOption = "weak_poem_practice";
const char* const kKimarijiPracticeOption = "kimariji_practice";
const char* const kFitToScreenOption = "fit_to_screen";
const char* const kLanguageOption = "language";

}  // namespace

// Made and ended here, beside the listener's calls, so that the record's table of virtual
// calls is made where they are defined.
StudyRecord::StudyRecord(std::string utf8Path, Trouble trouble, Access access)
    : path_(std::move(utf8Path)), trouble_(std::move(trouble)), access_(access) {
  Open(false);
}

StudyRecord::~StudyRecord() { Close(); }

std::vector<std::string> StudyRecord::Participants() const {
  std::vector<std::string> names{match_.nameA};
  if (!match_.nameB.empty() && match_.nameB != match_.nameA) names.push_back(match_.nameB);
  return names;
}

std::string StudyRecord::NameOf(Taker who) const {
  if (who == Taker::PlayerA) return match_.nameA;
  if (who == Taker::PlayerB) return match_.nameB;
  return "";
}

bool StudyRecord::AddToPoem(const std::string& name, int poem, int read, int taken, int other,
                            int tick, int wrong) {
  return Statement(*this, kAddToPoem)
             .Str(1, name)
             .Int(2, poem)
             .Int(3, read)
             .Int(4, taken)
             .Int(5, other)
             .Int(6, tick)
             .Int(7, wrong)
             .Step() == SQLITE_DONE;
}

bool StudyRecord::AddToSide(int side, int cards, int points, int takes, int tick, int takeMs) {
  return Statement(*this, side == 1 ? kAddToSideA : kAddToSideB)
             .Int(1, match_.id)
             .Int(2, cards)
             .Int(3, points)
             .Int(4, takes)
             .Int(5, tick)
             .Int(6, takeMs >= 0 ? 1 : 0)
             .Int(7, std::max(0, takeMs))
             .Step() == SQLITE_DONE;
}

bool StudyRecord::AddToDay(const std::string& name, int poem, int read, int taken, int other,
                           int tick, int takeMs, int wrong) {
  const MatchSetup& m = match_.setup;
  return Statement(*this, kAddToDay)
             .Str(1, name)
             .Str(2, match_.day)
             .Int(3, m.quizForm)
             .Int(4, m.strength)
             .Int(5, m.twoPlayers ? 1 : 0)
             .Int(6, m.practice)
             .Int(7, poem)
             .Int(8, read)
             .Int(9, taken)
             .Int(10, other)
             .Int(11, tick)
             .Int(12, takeMs >= 0 ? 1 : 0)
             .Int(13, std::max(0, takeMs))
             .Int(14, wrong)
             .Step() == SQLITE_DONE;
}

bool StudyRecord::Review(const std::string& name, int poem, Grade grade) {
  if (name.empty() || poem < 1 || poem > 100) return true;
  int today = Today();
  PoemMemory m;
  {
    Statement s(*this, kGetMemory);
    s.Str(1, name).Int(2, poem);
    int rc = s.Step();
    if (rc == SQLITE_ROW) {
      m = MemoryAt(s, 0);
    } else if (rc != SQLITE_DONE) {
      return false;
    }
  }
  m.state = m.met ? NextReview(m.state, today - m.lastDay, grade) : FirstReview(grade);
  return Statement(*this, kSetMemory)
             .Str(1, name)
             .Int(2, poem)
             .Real(3, m.state.stability)
             .Real(4, m.state.difficulty)
             .Int(5, today)
             .Int(6, m.reviews + 1)
             .Step() == SQLITE_DONE;
}

void StudyRecord::MatchStarted(const MatchSetup& setup) {
  match_ = {};
  match_.setup = setup;
  match_.nameA = ToUtf8(setup.nameA);
  if (setup.twoPlayers) match_.nameB = ToUtf8(setup.nameB);
  match_.endedPosition = setup.firstPosition - 1;
  std::string started = Now();
  match_.day = started.substr(0, 10);
  long long id = 0;
  Transaction([&] {
    Statement s(*this, kInsertMatch);
    s.Int(1, setup.quizForm).Int(2, setup.strength).Int(3, setup.twoPlayers ? 1 : 0);
    s.Str(4, match_.nameA);
    if (setup.twoPlayers)
      s.Str(5, match_.nameB);
    else
      s.Null(5);
    s.Str(6, started).Int(7, setup.practice);
    if (s.Step() != SQLITE_DONE) return false;
    id = sqlite3_last_insert_rowid(db_);
    return true;
  });
  match_.id = id;
}

void StudyRecord::CardTaken(Taker who, int position, int poem, int tick, int points,
                            int takeMs, int kimarijiMs) {
  if (match_.id == 0 || position <= match_.endedPosition) return;
  std::string taker = NameOf(who);
  takeMs = std::max(0, takeMs);
  // Someone took it; the same name on both sides is one player.
  bool took = Transaction([&] {
    Statement s(*this, kInsertReading);
    s.Int(1, match_.id).Int(2, position).Int(3, poem).Int(4, static_cast<int>(who));
    s.Int(5, tick).Int(6, points).Int(7, takeMs);
    if (kimarijiMs == kNoKimarijiMs)
      s.Null(8);
    else
      s.Int(8, kimarijiMs);
    if (s.Step() != SQLITE_DONE) return false;
    if (Statement(*this, kCountReading).Int(1, match_.id).Step() != SQLITE_DONE) return false;
    if (who != Taker::Computer && !AddToSide(static_cast<int>(who), 1, points, 1, tick, takeMs))
      return false;
    for (const std::string& name : Participants()) {
      bool mine = name == taker;
      if (!AddToPoem(name, poem, 1, mine ? 1 : 0, mine ? 0 : 1, mine ? tick : 0, 0) ||
          !AddToDay(name, poem, 1, mine ? 1 : 0, mine ? 0 : 1, mine ? tick : 0,
                    mine ? takeMs : -1, 0))
        return false;
      if (GradedAgain(name, position)) continue;
      if (!Review(name, poem, GradeOf(mine ? TakeOutcome(takeMs) : Outcome::TakenByOther)))
        return false;
    }
    return true;
  });
  // Written or not, this reading's end is accounted for: it is not written twice.
  (void)took;
  match_.endedPosition = position;
}

bool StudyRecord::GradedAgain(const std::string& name, int position) const {
  return match_.againPosition == position &&
         std::find(match_.again.begin(), match_.again.end(), name) != match_.again.end();
}

void StudyRecord::ReadingEnded(int position, int poem) {
  if (match_.id == 0 || position <= match_.endedPosition) return;
  Transaction([&] {
    Statement s(*this, kInsertReading);
    s.Int(1, match_.id).Int(2, position).Int(3, poem).Null(4).Null(5).Null(6).Null(7).Null(8);
    if (s.Step() != SQLITE_DONE) return false;
    if (Statement(*this, kCountReading).Int(1, match_.id).Step() != SQLITE_DONE) return false;
    for (const std::string& name : Participants()) {
      if (!AddToPoem(name, poem, 1, 0, 0, 0, 0) || !AddToDay(name, poem, 1, 0, 0, 0, -1, 0))
        return false;
      // Nobody took it: the player did not, which the model counts as not recalled.
      if (!GradedAgain(name, position) && !Review(name, poem, GradeOf(Outcome::TakenByOther)))
        return false;
    }
    return true;
  });
  match_.endedPosition = position;
}

void StudyRecord::WrongTouch(Taker who, int position, int cardPoem, int readPoem) {
  if (match_.id == 0 || who == Taker::Computer) return;
  std::string name = NameOf(who);
  bool kept = Transaction([&] {
    Statement s(*this, kInsertWrong);
    s.Int(1, match_.id).Int(2, position).Int(3, static_cast<int>(who)).Int(4, cardPoem);
    if (readPoem > 0)
      s.Int(5, readPoem);
    else
      s.Null(5);
    if (s.Step() != SQLITE_DONE) return false;
    Grade again = GradeOf(Outcome::WrongTouch);
    return AddToSide(static_cast<int>(who), -1, -10, 0, 0) &&
           AddToPoem(name, cardPoem, 0, 0, 0, 0, 1) &&
           AddToDay(name, cardPoem, 0, 0, 0, 0, -1, 1) && Review(name, cardPoem, again) &&
           (readPoem <= 0 || GradedAgain(name, position) || Review(name, readPoem, again));
  });
  // The poem read is graded once for this reading: its end adds no second review.
  if (kept && readPoem > 0) {
    if (match_.againPosition != position) match_.again.clear();
    match_.againPosition = position;
    match_.again.push_back(name);
  }
}

void StudyRecord::MatchEnded() {
  if (match_.id == 0) return;
  if (Transaction([&] { return Statement(*this, kEndMatch).Int(1, match_.id).Step() == SQLITE_DONE; }))
    EmptyTheLog();
  match_.id = 0;
}

bool StudyRecord::Switch(const char* option, bool& kept) {
  if (!Open(false)) return kept;
  Statement s(*this, kGetOption);
  s.Str(1, option);
  if (ReadRows(s)) kept = s.Column(0) != 0;
  return kept;
}

void StudyRecord::SetSwitch(const char* option, bool on, bool& kept) {
  kept = on;  // kept for the run even when the file cannot keep it
  if (access_ == Access::ReadOnly) return;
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

int StudyRecord::LanguageChoice() {
  if (!Open(false)) return languageChoice_;
  Statement s(*this, kGetOption);
  s.Str(1, kLanguageOption);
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

std::vector<Text> StudyRecord::Players() {
  std::vector<Text> names;
  if (!Open(false)) return names;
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

PoemMemory StudyRecord::MemoryAt(Statement& s, int first) {
  PoemMemory m;
  m.met = true;
  m.state = {s.RealColumn(first), s.RealColumn(first + 1)};
  m.lastDay = static_cast<int>(s.Column(first + 2));
  m.reviews = static_cast<int>(s.Column(first + 3));
  return m;
}

bool StudyRecord::ReadHistoryRow(Statement& s, PoemHistories& h) {
  long long poem = s.Column(0);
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
  while (ReadRows(s))
    out.push_back({static_cast<int>(s.Column(0)), static_cast<int>(s.Column(1)),
                   static_cast<int>(s.Column(2)), s.Column(3)});
  return out;
}
