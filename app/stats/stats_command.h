#pragma once
// `uta-garuta --stats` and `uta-garuta --readings`: the study record of the current folder
// as CSV on standard output.

// 0 when printed (a folder without a record prints the header alone); 1, with the reason
// on standard error naming the file, when the record cannot be read.
int PrintStudyRecord();
// One line per recorded reading, under the header
// match,started,player_a,player_b,form,strength,practice,poem,position,taken_by,take_ms,
// kimariji_ms,wrong_a,wrong_b,dead.
int PrintReadings();
