#!/usr/bin/env bash
# The layer check passes a tree that keeps the layers and fails each kind of breach. Each case
# is a small tree with the compile commands a build of it would write.
set -uo pipefail
check=${1:?path of tools/check-layers}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
tree=$work/tree

# The file of a compile command and its target, one a line, as CMake names them.
compiled() {
  cat <<'EOF'
toolkit/text.cpp uta_base
toolkit/random.cpp uta_base
game/deal.cpp uta_rules
records/ranking.cpp uta_records
records/study_record.cpp uta_records
toolkit/control.cpp uta_toolkit
toolkit/media_player.cpp uta_toolkit
toolkit/font_pages.cpp uta_toolkit
toolkit/audio/module/mixer_device.cpp uta_audio
app/board/new_game.cpp uta_game
app/main.cpp uta_game
app/program.cpp uta_game
app/startup/startup.cpp uta_game
app/settings/settings_file.cpp uta_game
tests/support/testing.cpp uta_test_support
tests/app/x_window_test.cpp window_tests
EOF
}

# A small tree that keeps every rule.
clean() {
  rm -rf "$tree"
  mkdir -p "$tree"/{app/board,app/startup,app/settings,app/voice,game,records,toolkit/audio/module,tests/app,tests/support,build}
  cd "$tree" || exit 2
  printf '#pragma once\n#include "toolkit/form.h"\n' >app/main.h
  printf '#pragma once\n' | tee toolkit/form.h toolkit/text.h toolkit/random.h toolkit/font_pages.h >/dev/null
  printf '#pragma once\n#include "toolkit/text.h"\n' >game/deal.h
  printf '#pragma once\n#include "game/deal.h"\n' >game/seiseki.h
  printf '#pragma once\n#include "toolkit/form.h"\n' | tee app/board/board_area.h app/voice/voice_parts.h >/dev/null
  printf '#include "app/board/board_area.h"\n#include "game/deal.h"\n#include "records/ranking.h"\n' >app/board/new_game.cpp
  # The window's own files hold the window: its creation, the program, start-up, the settings.
  printf '#include "app/main.h"\n#include "app/board/board_area.h"\n' |
    tee app/main.cpp app/program.cpp app/startup/startup.cpp app/settings/settings_file.cpp >/dev/null
  printf '#include "game/deal.h"\n#include <vector>\n#include "toolkit/random.h"\n' >game/deal.cpp
  printf '#pragma once\n#include "game/seiseki.h"\n#include "toolkit/text.h"\n' >records/ranking.h
  printf '#include "records/ranking.h"\n#include "toolkit/random.h"\n' >records/ranking.cpp
  printf '#include <sqlite3.h>\n#include "game/match_listener.h"\n' >records/study_record.cpp
  printf '#include <iconv.h>\n#include "toolkit/text.h"\n' >toolkit/text.cpp
  printf '#include "toolkit/random.h"\n' >toolkit/random.cpp
  printf '#include <QWidget>\n#include "toolkit/form.h"\n#include "toolkit/text.h"\n' >toolkit/control.cpp
  printf '#include "toolkit/font_pages.h"\n' >toolkit/font_pages.cpp
  printf '#include <SDL.h>\n#include <SDL_mixer.h>\n#include <fluidsynth.h>\n' >toolkit/audio/module/mixer_device.cpp
  printf '#include "toolkit/audio/back_end.h"\n' >toolkit/media_player.cpp
  printf '#include <QTest>\n#include "toolkit/form.h"\n' >tests/support/testing.cpp
  printf '#include "tests/app/game_fixture.h"\n#include "tests/support/testing.h"\n' >tests/app/x_window_test.cpp
  write_commands
}

# compile_commands.json for the tree; `extra` adds flags to one file's command.
write_commands() {
  local file target first=1 flags
  {
    echo '['
    while read -r file target; do
      flags=""
      [ "$file" = "${extra_file:-}" ] && flags=" ${extra_flags:-}"
      [ $first -eq 1 ] || echo ','
      first=0
      printf '{"directory": "%s/build", "file": "%s/%s",\n "command": "/usr/bin/c++ -I%s%s -o CMakeFiles/%s.dir/%s.o -c %s/%s"}' \
        "$tree" "$tree" "$file" "$tree" "$flags" "$target" "$file" "$tree" "$file"
    done < <(compiled | sed "${retarget:-}")
    echo ']'
  } >"$tree/build/compile_commands.json"
}

expect() {  # expect pass|fail description [what the breach says]
  local want=$1 what=$2 says=${3:-} out rc
  out=$("$check" "$tree/build" "$tree" 2>&1)
  rc=$?
  if { [ "$want" = pass ] && [ $rc -ne 0 ]; } || { [ "$want" = fail ] && [ $rc -ne 1 ]; }; then
    echo "FAILED: $what (exit $rc)"
    echo "$out"
    failures=$((failures + 1))
  elif [ "$want" = fail ] && ! grep -qE '^[^ ]+:[0-9]+: ' <<<"$out"; then
    echo "FAILED: $what: the breach is not named by file and line"
    echo "$out"
    failures=$((failures + 1))
  elif [ -n "$says" ] && ! grep -qF -- "$says" <<<"$out"; then
    echo "FAILED: $what: the breach does not say \"$says\""
    echo "$out"
    failures=$((failures + 1))
  fi
}

clean; expect pass "a tree that keeps the layers"

# Includes that run up the layers, quoted or angle-bracketed, in compiled files and headers.
clean; echo '#include <app/main.h>' >>game/deal.cpp; expect fail "the rules include the window in angle brackets" \
  "the rules layer includes the window layer (app/main.h)"
clean; echo '#include "app/main.h"' >>game/deal.cpp; expect fail "the rules include the window" \
  "the rules layer includes the window layer"
clean; echo '#include <app/board/new_game.h>' >>game/deal.h; expect fail "a rules header includes a window header that is not there" \
  "game/deal.h:3:"
clean; echo '#include "app/main.h"' >>records/ranking.cpp; expect fail "the records include the window" \
  "the records layer includes the window layer"
clean; echo '#include "records/ranking.h"' >>game/deal.cpp; expect fail "the rules include the records" \
  "the rules layer includes the records layer"
clean; echo '#include <records/ranking.h>' >>game/seiseki.h; expect fail "a rules header includes the records" \
  "the rules layer includes the records layer"
clean; echo '#include "app/main.h"' >>toolkit/control.cpp; expect fail "the toolkit includes the window" \
  "the toolkit layer includes the window layer"
clean; echo '#include "game/deal.h"' >>toolkit/control.cpp; expect fail "the toolkit includes the rules" \
  "the toolkit layer includes the rules layer"
clean; echo '#include <records/ranking.h>' >>toolkit/control.cpp; expect fail "the toolkit includes the records" \
  "the toolkit layer includes the records layer"
clean; echo '#include "toolkit/canvas.h"' >>records/ranking.cpp; expect fail "the records include a toolkit window header" \
  "the records layer includes the toolkit layer"
clean; echo '#include "toolkit/form.h"' >>toolkit/text.cpp; expect fail "the Qt-free base includes a window header" \
  "the base layer includes the toolkit layer"
clean; echo '#include "tests/support/testing.h"' >>app/board/new_game.cpp; expect fail "the window includes a test helper" \
  "the window layer includes the support layer"
clean; echo '#include "app/main.h"' >>tests/support/testing.cpp; expect fail "a test helper includes the window" \
  "the support layer includes the window layer"

# A panel is given what it uses: no panel header includes the window, nor does a source file
# of a panel folder held to the rule.
clean; echo '#include "app/main.h"' >>app/board/board_area.h; expect fail "a panel header includes the window" \
  "app/board/board_area.h:3: #include \"app/main.h\" -- a panel header includes the window"
clean; echo '#include <app/main.h>' >>app/voice/voice_parts.h; expect fail "a header of any panel folder includes the window" \
  "a panel header includes the window"
clean; echo '#include "app/main.h"' >>app/board/new_game.cpp; expect fail "a panel's source file includes the window" \
  "app/board/new_game.cpp:4: #include \"app/main.h\" -- a panel's file includes the window"
clean; echo '#include "../main.h"' >>app/board/new_game.cpp; expect fail "a panel's file includes the window by a relative path" \
  "a panel's file includes the window"

# Circles of includes between files.
clean; echo '#include "game/seiseki.h"' >>game/deal.h; expect fail "two rules headers include each other" \
  "game/deal.h -> game/seiseki.h -> game/deal.h"

# Files compiled into another layer's library, and Qt reaching past the toolkit.
clean; retarget='s#^toolkit/font_pages.cpp uta_toolkit#toolkit/font_pages.cpp uta_rules#' write_commands
expect fail "a toolkit file compiled into the rules library" \
  "toolkit/font_pages.cpp:1: compiled into uta_rules"
clean; extra_file=game/deal.cpp extra_flags='-DQT_CORE_LIB -isystem /usr/include/qt6/QtCore' write_commands
expect fail "Qt on the include path of the rules" \
  "Qt reaches a target outside the toolkit"
clean; extra_file=app/board/new_game.cpp extra_flags='-I/usr/include/SDL2' write_commands
expect fail "SDL on the include path of the window" \
  "SDL or FluidSynth reaches a target outside the audio module"

# Qt, SDL, FluidSynth and SQLite, each only where it may be spoken.
clean; echo '#include <QString>' >>game/deal.cpp; expect fail "the rules include Qt"
clean; echo '#include "QWidget"' >>game/deal.cpp; expect fail "the rules include Qt in quotes"
clean; echo '#include <QtCore/QString>' >>app/board/new_game.cpp; expect fail "a handler includes Qt by its module"
clean; echo '  #  include <SDL2/SDL.h>' >>app/board/new_game.cpp; expect fail "a handler includes SDL"
clean; echo '#include "SDL.h"' >>app/board/new_game.cpp; expect fail "a handler includes SDL in quotes"
clean; echo '#include <fluidsynth.h>' >>app/board/new_game.cpp; expect fail "a handler includes FluidSynth"
clean; echo '#include <QTest>' >>tests/app/x_window_test.cpp; expect fail "a test includes Qt"
clean; echo '#include <fluidsynth/synth.h>' >>tests/app/x_window_test.cpp; expect fail "a test includes a FluidSynth header"
clean; echo '#include <QByteArray>' >>toolkit/text.cpp; expect fail "the Qt-free base includes Qt"
clean; echo '#include <fluidsynth.h>' >>toolkit/random.cpp; expect fail "the Qt-free base includes FluidSynth"
clean; echo '#include <SDL_mixer.h>' >>toolkit/control.cpp; expect fail "a toolkit control includes SDL"
clean; echo '#include <fluidsynth.h>' >>toolkit/control.cpp; expect fail "a toolkit control includes FluidSynth"
clean; echo '#include <SDL_mixer.h>' >>toolkit/media_player.cpp; expect fail "the player front, linked into the game, includes SDL"
clean; echo '#include <sqlite3.h>' >>game/deal.cpp; expect fail "the rules include SQLite"
clean; echo '#include <sqlite3.h>' >>app/board/new_game.cpp; expect fail "a handler includes SQLite"
clean; echo '#include <sqlite3.h>' >>toolkit/control.cpp; expect fail "the toolkit includes SQLite"

# Without compile commands there is nothing to check: that is an error, not a pass.
clean; rm build/compile_commands.json
out=$("$check" "$tree/build" "$tree" 2>&1)
[ $? -eq 2 ] || { echo "FAILED: a build folder without compile commands passes: $out"; failures=$((failures + 1)); }

exit $((failures > 0))
