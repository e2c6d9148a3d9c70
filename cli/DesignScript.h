// Scripts of Menu Builder steps for `zormenu design`, one step per line:
//
//   open MENU             open the Menu Builder on the menu component MENU
//                         (through its component editor's verb)
//   select [PATH]         click a node's label; without PATH (or with "/")
//                         the root node, the menu component itself
//   expand [PATH]         expand a node; without PATH every node
//   add                   the Add button: a new last child of the selected node
//   insert                the Insert button: a new item before the selected one
//   delete                the Delete button
//   rename TEXT           edit the selected node's label to TEXT and press
//                         Enter (after add or insert the new label is being
//                         edited already)
//   type TEXT             type TEXT into the label being edited
//   drag PATH ZONE PATH   drag the first node onto a zone of the second
//                         node's row: label (it becomes the last child), or
//                         icon, indent, right (it goes just before it)
//   key KEY...            press keys in the tree, written as shortcuts
//                         are: Delete, Shift+Insert, Enter, Esc ...
//   test [NAME]           the Test button; with NAME the popped-up menu and
//                         the builder are pictured as NAME.png
//   snap NAME             picture the builder window and the form as NAME.png
//   wait                  let the application handle everything so far
//
// A PATH is the captions of the nodes from a top-level item down, joined by
// '>' ("File>Recent>One"); a caption matches exactly, else without regard
// to case and '&'. A word with blanks is written in double quotes
// ("Save as>Copy"), in which \" and \\ stand for " and \. TEXT is the rest
// of the line, or one quoted word.
//
// Blank lines and lines starting with '#' are ignored. ParseDesignScript
// checks every line before anything runs: an unreadable line is a UserError
// "FILE:LINE: ...".
#pragma once

#include <string>
#include <vector>

#include "Script.h"

namespace cli {

enum class DesignStepKind { Open, Select, Expand, Add, Insert, Delete, Rename, Type, Drag, Key, Test, Snap, Wait };
enum class DropZone { Label, Icon, Indent, Right };

struct DesignStep {
  int Line = 0;
  DesignStepKind Kind = DesignStepKind::Wait;
  bool HasPath = false;              // Select, Expand: a node was named
  std::vector<std::string> Path;     // Select, Expand, Drag: the node (empty: the root node)
  std::vector<std::string> Target;   // Drag: the node dropped onto
  DropZone Zone = DropZone::Label;   // Drag
  std::string Text;                  // Open: the menu; Rename, Type: the text; Test, Snap: the picture's name
  std::vector<KeyStroke> Keys;       // Key
};

std::vector<DesignStep> ParseDesignScript(const std::string& Text, const std::string& FileName);

// "File>Recent", "/" for the root node.
std::string PathText(const std::vector<std::string>& Path);

}  // namespace cli
