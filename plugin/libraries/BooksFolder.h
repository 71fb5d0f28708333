// Where the colour books lie under the host's install folder. The host
// answers its install folder with a trailing separator; the books folder is
// "Presets\Color Books\" under it in the answer's own form: a Windows answer
// (ending in "\") keeps backslashes, any other uses "/".
#pragma once

#include <string>
#include <string_view>

struct BooksFolder {
    std::string folder;  // ends with its separator
    std::string pattern; // folder + "*.acb"
};

// Empty when there is no answer or it does not end with a separator.
BooksFolder BooksFolderOf(std::string_view installFolder);
