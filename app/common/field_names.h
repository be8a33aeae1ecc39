#pragma once
// Names for a screen reader of the fields and numbers whose meaning the screen shows only
// by their place: the ten key fields, the results' name field and the score numbers.

class TZashiki;

// Called once every panel exists. A number is read by its name with its value of the
// moment as its description.
void NameFieldsAndScores(TZashiki& z);
