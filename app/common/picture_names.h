#pragma once
// Names and descriptions for a screen reader of every control that shows only a picture
// (or whose picture says more than its caption): the buttons with glyphs and the images.

class TZashiki;

// Called once every panel exists; the board's description follows the match as it goes.
void NamePictureControls(TZashiki& z);
