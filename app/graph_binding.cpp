// Placeholder bodies until the graph is bound.
#include "app/tform1.h"

void TForm1::PICMouseMove(int, int) {}
void TForm1::ComboBox14Change() {}
void TForm1::Edit43Change() {}
