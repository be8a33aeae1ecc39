// Who played a match the study record keeps: its rows wait for its first reading's end, a
// player's rows wait for the player's first key or touch, and at the match's end the
// players who never came are left out of it.
#include <algorithm>
#include <string>

#include "records/study_record.h"
#include "records/study_record_sql.h"

bool StudyRecord::MatchTransaction(const std::function<bool()>& body) {
  const bool keep = match_.id == kNotYetKept;
  bool done = Transaction([&] { return (!keep || KeepMatch()) && body(); });
  if (keep) {
    if (done)
      match_.held.clear();
    else if (match_.id != 0)
      match_.id = kNotYetKept;  // rolled back: the next reading's end keeps it afresh
  }
  return done;
}

bool StudyRecord::KeepMatch() {
  const MatchSetup& setup = match_.setup;
  Statement s(*this, kInsertMatch);
  s.Int(1, setup.quizForm).Int(2, setup.strength).Int(3, setup.twoPlayers ? 1 : 0);
  s.Str(4, match_.nameA);
  if (setup.twoPlayers)
    s.Str(5, match_.nameB);
  else
    s.Null(5);
  s.Str(6, match_.started).Int(7, setup.practice);
  if (s.Step() != SQLITE_DONE) return false;
  match_.id = sqlite3_last_insert_rowid(db_);
  for (const OpenMatch::HeldTouch& t : match_.held)
    if (!KeepWrongTouch(t.who, t.position, t.cardPoem, t.readPoem, t.reviewRead)) return false;
  return true;
}

bool StudyRecord::KeepWrongTouch(Taker who, int position, int cardPoem, int readPoem,
                                 bool reviewRead) {
  std::string name = NameOf(who);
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
         (!reviewRead || Review(name, readPoem, again));
}

bool StudyRecord::Present(const std::string& name) const {
  return std::find(match_.present.begin(), match_.present.end(), name) != match_.present.end();
}

void StudyRecord::PlayerPresent(Taker who) {
  if (match_.id == 0) return;
  std::string name = NameOf(who);
  if (!name.empty()) MarkPresent(name);
}

void StudyRecord::MarkPresent(const std::string& name) {
  if (Present(name)) return;
  match_.present.push_back(name);
  std::vector<OpenMatch::Missed> mine, others;
  for (const OpenMatch::Missed& m : match_.waiting) (m.name == name ? mine : others).push_back(m);
  match_.waiting = others;
  if (mine.empty() || match_.id <= 0) return;
  // The readings the player watched before the first key, as if written when they ended.
  Transaction([&] {
    for (const OpenMatch::Missed& m : mine)
      if (!WriteMissed(name, m.poem, m.other, true)) return false;
    return true;
  });
}

bool StudyRecord::EndReadingFor(const std::string& name, int poem, bool other, bool review) {
  if (Present(name)) return WriteMissed(name, poem, other, review);
  match_.waiting.push_back({name, poem, other});
  return true;
}

bool StudyRecord::WriteMissed(const std::string& name, int poem, bool other, bool review) {
  int o = other ? 1 : 0;
  return AddToPoem(name, poem, 1, 0, o, 0, 0) && AddToDay(name, poem, 1, 0, o, 0, -1, 0) &&
         (!review || Review(name, poem, GradeOf(Outcome::TakenByOther)));
}

bool StudyRecord::MoveDaysToSolo(const std::string& name) {
  for (const auto& [key, row] : match_.days) {
    if (key.first != name) continue;
    DayRow minus{-row.read, -row.taken, -row.other, -row.tick, -row.timed, -row.takeMs, -row.wrong};
    if (!AddDayRow(name, key.second, minus, true) || !AddDayRow(name, key.second, row, false))
      return false;
  }
  return true;
}

void StudyRecord::SettleMatch() {
  const long long id = match_.id;
  const bool two = match_.setup.twoPlayers && !match_.nameB.empty();
  const bool a = Present(match_.nameA), b = two && Present(match_.nameB);
  match_.id = 0;
  if (id <= 0 || (a && (b || !two))) return;
  if (!a && !b) {
    // Nobody played it: the computer's takes are no one's study.
    Transaction([&] {
      return Statement(*this, kForgetReadings).Int(1, id).Step() == SQLITE_DONE &&
             Statement(*this, kForgetMatch).Int(1, id).Step() == SQLITE_DONE;
    });
    return;
  }
  // One of two was absent: the other played against the computer, and the per-day rows
  // move to the matches against the computer.
  Transaction([&] {
    if (a)
      return Statement(*this, kMatchWithoutB).Int(1, id).Step() == SQLITE_DONE &&
             MoveDaysToSolo(match_.nameA);
    return Statement(*this, kMatchOfBAlone).Int(1, id).Step() == SQLITE_DONE &&
           Statement(*this, kReadingsOfBAlone).Int(1, id).Step() == SQLITE_DONE &&
           Statement(*this, kTouchesOfBAlone).Int(1, id).Step() == SQLITE_DONE &&
           MoveDaysToSolo(match_.nameB);
  });
}
