#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/awards/award_list.h"

namespace engine {

// Appends every line of `list`, each ended by CR LF, to the file at `path`, creating the file
// when it does not exist. An existing file is first cut at the first Ctrl-Z among its last 128
// bytes, and a CR LF is put before the new lines when its last line has no line end. When the
// write fails, the file is restored to what it was (a file this call created is removed) and
// IoError is thrown. With `captions`, the list holds the lists of the three boxes, each line
// beginning with the mark of its box (kFirstListMark and on): each box's lines are written after
// a line holding its caption and a colon, without the mark. `going`, when given, is asked now and
// then while the list is sorted and written; when it stops the append, the file is left as it
// was (not made, or restored as after a failed write) and false returned.
bool AppendLines(const std::string& path, const AwardList& list,
                 const std::array<std::string, 3>* captions = nullptr,
                 const ListProgress& going = nullptr);

// The same for `lines`, in their order (a sorted list's, or the order of the awards' lists).
// With `replace`, the lines are written into a new file beside `path` that then replaces it
// whole, so that a failed or stopped write leaves the old file as it was.
bool WriteLines(const std::string& path, const std::vector<const std::string*>& lines,
                const std::array<std::string, 3>* captions, const ListProgress& going,
                bool replace = false);

}  // namespace engine
