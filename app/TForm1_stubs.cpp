// Placeholders for handlers whose real definitions are still being written.
#include "TForm1.h"

void TForm1::ConnectFolderList() {}
void TForm1::DirectoryListBox1Click(QObject*) {}
