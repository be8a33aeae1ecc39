// The study record's later versions, made from the first in place. The second: take times
// beside the ticks, the practice of each match, per-day totals for the filters, and the
// memory model's state of every poem. The third: each poem's lapses and last grade in that
// memory, and whether a reading was of a card on no board. The memory is replayed from the
// readings already kept.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "records/study_record.h"
#include "records/study_record_sql.h"

namespace {

// Adds the columns and tables first, then fills them from the rows already kept. The inner select
// gives each reading one row for side A and one for a differently named side B. If B takes a card
// at tick 5, A gets read 1, other 1, and B gets read 1, taken 1, tick_sum 5. The coalesce matters
// when nobody took the card: the comparison with NULL must become 0. Wrong touches come last and
// join the rows the readings made, or start new ones with read 0. The timed columns stay 0, as
// these takes have no time.
const char* const kVersion2 = R"sql(
ALTER TABLE matches ADD COLUMN practice INTEGER NOT NULL DEFAULT 0;
ALTER TABLE matches ADD COLUMN readings INTEGER NOT NULL DEFAULT 0;
ALTER TABLE matches ADD COLUMN timed_a INTEGER NOT NULL DEFAULT 0;
ALTER TABLE matches ADD COLUMN take_ms_a INTEGER NOT NULL DEFAULT 0;
ALTER TABLE matches ADD COLUMN timed_b INTEGER NOT NULL DEFAULT 0;
ALTER TABLE matches ADD COLUMN take_ms_b INTEGER NOT NULL DEFAULT 0;
ALTER TABLE readings ADD COLUMN take_ms INTEGER;
ALTER TABLE readings ADD COLUMN kimariji_ms INTEGER;
CREATE TABLE poem_days(
  player TEXT NOT NULL,
  day TEXT NOT NULL,
  quiz_form INTEGER NOT NULL,
  strength INTEGER NOT NULL,
  two_players INTEGER NOT NULL,
  practice INTEGER NOT NULL,
  poem INTEGER NOT NULL,
  read INTEGER NOT NULL DEFAULT 0,
  taken INTEGER NOT NULL DEFAULT 0,
  other INTEGER NOT NULL DEFAULT 0,
  tick_sum INTEGER NOT NULL DEFAULT 0,
  timed INTEGER NOT NULL DEFAULT 0,
  take_ms_sum INTEGER NOT NULL DEFAULT 0,
  wrong INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(player, day, quiz_form, strength, two_players, practice, poem)) WITHOUT ROWID;
CREATE TABLE memory(
  player TEXT NOT NULL,
  poem INTEGER NOT NULL,
  stability REAL NOT NULL,
  difficulty REAL NOT NULL,
  last_day INTEGER NOT NULL,
  reviews INTEGER NOT NULL,
  PRIMARY KEY(player, poem)) WITHOUT ROWID;
CREATE INDEX readings_by_match ON readings(match, position);
CREATE INDEX wrong_touches_by_reading ON wrong_touches(match, position);
UPDATE matches SET readings = (SELECT count(*) FROM readings r WHERE r.match = matches.id);
INSERT INTO poem_days(player, day, quiz_form, strength, two_players, practice, poem, read,
                      taken, other, tick_sum)
  SELECT player, day, quiz_form, strength, two_players, 0, poem, count(*), sum(mine),
         sum(taker IS NOT NULL AND NOT mine), sum(CASE WHEN mine THEN tick ELSE 0 END)
  FROM (SELECT m.player_a AS player, substr(m.started, 1, 10) AS day, m.quiz_form,
               m.strength, m.two_players, r.poem, r.taker, r.tick,
               coalesce(r.taker = 1 OR (r.taker = 2 AND m.player_b = m.player_a), 0) AS mine
        FROM readings r JOIN matches m ON m.id = r.match
        UNION ALL
        SELECT m.player_b, substr(m.started, 1, 10), m.quiz_form, m.strength, m.two_players,
               r.poem, r.taker, r.tick, coalesce(r.taker = 2, 0)
        FROM readings r JOIN matches m ON m.id = r.match
        WHERE m.two_players AND m.player_b IS NOT NULL AND m.player_b <> m.player_a)
  GROUP BY player, day, quiz_form, strength, two_players, poem;
INSERT INTO poem_days(player, day, quiz_form, strength, two_players, practice, poem, wrong)
  SELECT CASE w.toucher WHEN 1 THEN m.player_a ELSE m.player_b END AS player,
         substr(m.started, 1, 10) AS day, m.quiz_form, m.strength, m.two_players, 0,
         w.card_poem, count(*)
  FROM wrong_touches w JOIN matches m ON m.id = w.match
  WHERE (CASE w.toucher WHEN 1 THEN m.player_a ELSE m.player_b END) IS NOT NULL
  GROUP BY 1, 2, 3, 4, 5, 7
  ON CONFLICT DO UPDATE SET wrong = wrong + excluded.wrong;
)sql";

// The memory is emptied because ReplayMemories writes it anew with plain inserts, and a row left
// behind would break the primary key. Readings already there get dead 0 and so count as ordinary
// ones.
const char* const kVersion3 = R"sql(
ALTER TABLE memory ADD COLUMN lapses INTEGER NOT NULL DEFAULT 0;
ALTER TABLE memory ADD COLUMN last_grade INTEGER;
ALTER TABLE readings ADD COLUMN dead INTEGER NOT NULL DEFAULT 0;
DELETE FROM memory;
)sql";

// One statement of the replay, finalized however it ends.
struct Query {
  // On failure s stays null and rc holds the reason, so rc is checked before s is used. Finalizing
  // a null statement does nothing.
  Query(sqlite3* db, const char* sql) { rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
  ~Query() { sqlite3_finalize(s); }
  // A copy would finalize the same statement twice.
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;
  std::string Text(int i) const {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    return p ? p : "";
  }
  sqlite3_stmt* s = nullptr;
  int rc;
};

// What each version added, table by table and column by column: a file holds version n when
// it has everything up to n and nothing later.
struct Mark {
  int version;
  const char* table;
  const char* column;  // nullptr: the table itself
};
// A table is listed under the version that created it, and a later column of it under its own
// version, as memory is under 2 and its lapses under 3. A new version needs its marks here, a
// higher kSchemaVersion and a step in Upgrade. With the number raised but no marks, latest could
// never reach upTo and a complete file would be refused.
constexpr Mark kMarks[] = {
    {1, "matches", nullptr},       {1, "readings", nullptr},     {1, "wrong_touches", nullptr},
    {1, "poem_totals", nullptr},   {1, "options", nullptr},      {2, "matches", "practice"},
    {2, "matches", "readings"},    {2, "matches", "timed_a"},    {2, "matches", "take_ms_a"},
    {2, "matches", "timed_b"},     {2, "matches", "take_ms_b"},  {2, "readings", "take_ms"},
    {2, "readings", "kimariji_ms"}, {2, "poem_days", nullptr},    {2, "memory", nullptr},
    {3, "memory", "lapses"},        {3, "memory", "last_grade"},  {3, "readings", "dead"},
};

}  // namespace

// Returns 0 for an empty file, the version for a known layout, and -1 otherwise. With -1, rc tells
// the two cases apart: SQLITE_OK means the file was read but matches no version, and any other
// code is the failed call's.
int StudyRecord::HeldVersion(int& rc) {
  Query tables(db_, "SELECT count(*) FROM sqlite_schema");
  if ((rc = tables.rc) != SQLITE_OK || (rc = sqlite3_step(tables.s)) != SQLITE_ROW) return -1;
  rc = SQLITE_OK;
  if (sqlite3_column_int64(tables.s, 0) == 0) return 0;  // a new file: nothing in it yet
  // One query serves both kinds of mark: a NULL ?2 asks for the table alone, otherwise the column
  // must be there too.
  Query has(db_,
            "SELECT EXISTS(SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1) AND "
            "(?2 IS NULL OR EXISTS(SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2))");
  if ((rc = has.rc) != SQLITE_OK) return -1;
  int upTo = StudyRecord::kSchemaVersion;  // the highest version all of whose marks are there
  int latest = 0;                          // the latest version with any mark there
  for (const Mark& m : kMarks) {
    // SQLite refuses to bind to a statement that has been stepped and not reset, so the reset
    // comes before the new values.
    sqlite3_reset(has.s);
    sqlite3_bind_text(has.s, 1, m.table, -1, SQLITE_STATIC);
    if (m.column)
      sqlite3_bind_text(has.s, 2, m.column, -1, SQLITE_STATIC);
    else
      sqlite3_bind_null(has.s, 2);
    if ((rc = sqlite3_step(has.s)) != SQLITE_ROW) return -1;
    if (sqlite3_column_int(has.s, 0) != 0)
      latest = std::max(latest, m.version);
    else
      upTo = std::min(upTo, m.version - 1);
  }
  rc = SQLITE_OK;
  // A full second-version file lacks all marks of 3, so upTo and latest are both 2 and the answer
  // is 2. If it also had memory.lapses, latest would be 3 against 2, and the answer -1. A missing
  // first-version table brings upTo down to 0, which is refused as well.
  return latest == upTo && upTo > 0 ? upTo : -1;
}

// Takes a file that already has the first version's tables and runs each later step in turn. It
// begins no transaction, so after a false the statements that did run stay in place unless the
// caller rolls them back.
bool StudyRecord::Upgrade(int version) {
  if (version < 2 && sqlite3_exec(db_, kVersion2, nullptr, nullptr, nullptr) != SQLITE_OK)
    return false;
  if (version < 3 && sqlite3_exec(db_, kVersion3, nullptr, nullptr, nullptr) != SQLITE_OK)
    return false;
  // A second-version file is replayed too, since the step to the third has just emptied its
  // memory.
  return version >= 3 || ReplayMemories();
}

// The readings and wrong touches kept, in the order they happened, graded as the events
// grade them, each on its match's day; a first-version take has no time, and counts as a
// fast one.
bool StudyRecord::ReplayMemories() {
  // Merges both tables into one stream. Within a position, wrong touches (kind 0) sort before the
  // reading (kind 1), which lets the loop know who has already been graded when the reading comes.
  // The last column has two meanings: the poem read for a touch, the take time for a reading. Side
  // B is NULL against the computer, and dead readings are left out.
  Query events(db_,
               "SELECT m.id, m.started, m.player_a, CASE WHEN m.two_players THEN m.player_b END, "
               "e.position, e.kind, e.who, e.poem, e.read_poem FROM ("
               "SELECT match, position, 0 AS kind, toucher AS who, card_poem AS poem, "
               "read_poem, id FROM wrong_touches UNION ALL "
               "SELECT match, position, 1, taker, poem, take_ms, id FROM readings WHERE NOT dead) e "
               "JOIN matches m ON m.id = e.match ORDER BY m.id, e.position, e.kind, e.id");
  if (events.rc != SQLITE_OK) return false;
  // One memory per name and poem runs through all the matches. Each review builds on the one
  // before, so the order of the query decides the result.
  std::map<std::pair<std::string, int>, PoemMemory> memory;
  // The same guard as in Review, but with the match's day in place of Today().
  auto review = [&](const std::string& name, int poem, Grade g, int day) {
    if (name.empty() || poem < 1 || poem > 100) return;
    PoemMemory& m = memory[{name, poem}];
    m = AfterReview(m, day, g);
  };
  long long againMatch = 0;
  int againPosition = 0;
  std::vector<std::string> again;
  int rc;
  while ((rc = sqlite3_step(events.s)) == SQLITE_ROW) {
    long long match = sqlite3_column_int64(events.s, 0);
    int day = DayOfText(events.Text(1));
    std::string a = events.Text(2), b = events.Text(3);
    int position = sqlite3_column_int(events.s, 4);
    bool reading = sqlite3_column_int(events.s, 5) == 1;
    int who = sqlite3_column_int(events.s, 6);  // 0: nobody took it
    int poem = sqlite3_column_int(events.s, 7);
    // A wrong touch's poem read, or a take's time.
    bool eighth = sqlite3_column_type(events.s, 8) != SQLITE_NULL;
    // Both are compared because positions repeat from match to match; with the position alone,
    // names from one match could silence a grade in the next.
    if (againMatch != match || againPosition != position) again.clear();
    againMatch = match;
    againPosition = position;
    if (!reading) {
      // Against the computer b is empty, so a touch by side 2 is dropped by the guard in review.
      std::string toucher = who == 1 ? a : b;
      review(toucher, poem, Grade::Again, day);
      // Touching card 12 while 30 is read grades both 12 and 30 Again. The name then goes on the
      // list, so the reading of 30 does not grade it a second time. If the poem read is not known,
      // only the card is graded and the reading still counts.
      if (eighth) {
        review(toucher, sqlite3_column_int(events.s, 8), Grade::Again, day);
        again.push_back(toucher);
      }
      continue;
    }
    std::vector<std::string> names{a};
    if (!b.empty() && b != a) names.push_back(b);
    // If nobody took the card the name stays empty, so each player who took part is graded as if
    // another had taken it.
    std::string taker = who == 1 ? a : who == 2 ? b : "";
    for (const std::string& name : names) {
      // Compares names, not sides, so one player on both sides is passed over whichever side made
      // the touch.
      if (std::find(again.begin(), again.end(), name) != again.end()) continue;
      Grade g = name != taker ? GradeOf(Outcome::TakenByOther)
                : eighth        ? GradeOf(TakeOutcome(sqlite3_column_int(events.s, 8)))
                                : Grade::Good;
      review(name, poem, g, day);
    }
  }
  // A stream that broke off returns here, before the first insert, so memories built from part of
  // the readings are not written.
  if (rc != SQLITE_DONE) return false;
  // Plain inserts are enough: the table is empty and the map holds each name and poem once.
  Query insert(db_,
               "INSERT INTO memory(player, poem, stability, difficulty, last_day, reviews, "
               "lapses, last_grade) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
  if (insert.rc != SQLITE_OK) return false;
  for (const auto& [key, m] : memory) {
    sqlite3_bind_text(insert.s, 1, key.first.data(), static_cast<int>(key.first.size()),
                      SQLITE_TRANSIENT);
    sqlite3_bind_int(insert.s, 2, key.second);
    sqlite3_bind_double(insert.s, 3, m.state.stability);
    sqlite3_bind_double(insert.s, 4, m.state.difficulty);
    sqlite3_bind_int(insert.s, 5, m.lastDay);
    sqlite3_bind_int(insert.s, 6, m.reviews);
    sqlite3_bind_int(insert.s, 7, m.lapses);
    sqlite3_bind_int(insert.s, 8, m.lastGrade);
    // The first failed insert ends the replay with false, and the rows already inserted are left
    // to the caller's transaction.
    if (sqlite3_step(insert.s) != SQLITE_DONE) return false;
    // Needed before the next round can bind. The bindings themselves may stay, as all eight are
    // set again.
    sqlite3_reset(insert.s);
  }
  return true;
}
