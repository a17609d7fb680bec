#pragma once
// Canadian French typography, as the French tables write it: where the
// no-break space U+00A0 stands and where no space stands, the decimal comma
// and the thousands space, units and directions in their French form.  The
// characters themselves (no ASCII quotes, « » and ’ instead) are checked
// with the other characters of a text (bank_figures::IsAllowedCodePoint).

#include <string>
#include <string_view>
#include <vector>

namespace french_typography {

// Every way `text` breaks the typography, each fault with the piece of text
// where it stands.  Empty when it keeps it all (or is not valid UTF-8, which
// the character checks report):
//   - a no-break space before ":" (none needed between two digits, as in
//     1:250 000), and no space at all before ";", "?" or "!";
//   - a no-break space after « and before », and each « closed by a »;
//   - the decimal comma (29,92), never a point between digits but in the
//     section number of a regulation (article 602.14, FAR 91.171);
//   - a no-break space between groups of thousands (1 500, 10 000), never
//     an ordinary space, and no number of five digits or more written
//     without it (codes such as 24014KT, 1721Z are followed by a letter); a
//     quantity of four digits with its unit is grouped too (1 500 pi);
//   - a no-break space between a number and its unit (15 °C, 3 000 pi,
//     120 kt, 45 %, 1 h 20 min), neither an ordinary space nor none;
//   - directions in their French form: true is V (140°V), west is O (19°O);
//   - answers named a), b), c), not (a), (b), (c);
//   - no no-break space beside another space.
std::vector<std::string> Faults(std::string_view text);

}  // namespace french_typography
