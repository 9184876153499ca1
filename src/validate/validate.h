#pragma once

// Validation: a child must find exactly one number in each area, and every
// number must sit in an area that can be coloured.

// Checks the markers against the areas of the picture as shown. Areas holding
// two or more markers keep only the first in table order, and markers on an
// outline or outside the picture are removed; each kind is reported in a
// message box. 1 when nothing had to be removed, 0 otherwise. The picture,
// the fills and the zoom are unchanged; Undo is unavailable afterwards.
int ValidateDrawing();

// How many markers sit where their label's box (at 100 %) does not fit
// inside the white area around them: a child could not read them there.
int CountCrampedNumbers();
// The message after a validation that passed: "Looks good to me!", with
// advice about cramped numbers when there are any. The drawing stays valid.
void ReportValidDrawing();
