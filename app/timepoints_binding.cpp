// Placeholder bodies until the time-point rows and dialogs are bound.
#include "app/tform1.h"

void TForm1::createDialogs() {}
void TForm1::setUpTimePoints() {}
void TForm1::Edit6DblClick(QLineEdit*) {}
void TForm1::Edit1Change() {}
void TForm1::Edit2Change() {}
void TForm1::Edit12Change() {}
void TForm1::Button1Click() {}
void TForm1::Button2Click() {}
void TForm1::Button5Click() {}
void TForm1::Button9Click() {}
