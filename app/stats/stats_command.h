#pragma once
// `uta-garuta --stats`: the study record of the current folder as CSV on standard output.

// 0 when printed (a folder without a record prints the header alone); 1, with the reason
// on standard error naming the file, when the record cannot be read.
int PrintStudyRecord();
