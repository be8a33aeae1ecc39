#pragma once
// `uta-garuta --stats` and `uta-garuta --readings`: the study record of the current folder
// as CSV on standard output.

// 0 when printed (a folder without a record prints the header alone); 2, with the reason
// on standard error naming the file and nothing printed, when the record cannot be read;
// 1 when standard output cannot be written (told on standard error).
int PrintStudyRecord();
// One line per recorded reading, under the header
// match,started,player_a,player_b,form,strength,practice,poem,position,taken_by,take_ms,
// kimariji_ms,wrong_a,wrong_b,dead.
int PrintReadings();
