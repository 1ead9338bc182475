#pragma once

class QString;

// The one way text leaves the program: the system clipboard then holds exactly
// `text` as plain text, and nothing it held before.
void CopyToClipboard(const QString& text);
