/*
 * Supplies the named texts a skin's windows show, as "NAME=text" lines, and finds a text by its
 * name. BuiltInResourceStrings builds its list once. TskResourceStrData starts its ResStrings from
 * that list, and TextFor searches ResStrings. SkinResourceText asks the skin data's
 * resource-string component when there is one and otherwise searches the built-in list. Names are
 * compared after AsciiLower on both sides, and a name that no line holds gives an empty string.
 */
#include "skin/data/resource_strings.h"

#include "skin/data/ini_text.h"
#include "skin/data/skin_data.h"

namespace vl {

const std::vector<std::string>& BuiltInResourceStrings() {
  // A function-local static is constructed once, on the first call, even when first calls run
  // concurrently; every call returns that same vector.
  static const std::vector<std::string> texts = {
      // The texts Vorlisk's own windows can show: system menu, caption button hints, and the
      // edit menu of the root list.
      "MI_MINCAPTION=Mi&nimize",
      "MI_MAXCAPTION=Ma&ximize",
      "MI_CLOSECAPTION=&Close",
      "MI_RESTORECAPTION=&Restore",
      "MI_MINTOTRAYCAPTION=Minimize to &Tray",
      "MI_ROLLUPCAPTION=Ro&llUp",
      "MINBUTTON_HINT=Minimize",
      "MAXBUTTON_HINT=Maximize",
      "CLOSEBUTTON_HINT=Close",
      "TRAYBUTTON_HINT=Minimize to Tray",
      "ROLLUPBUTTON_HINT=Roll Up",
      "MENUBUTTON_HINT=System menu",
      "RESTORE_HINT=Restore",
      "EDIT_UNDO=Undo",
      "EDIT_COPY=Copy",
      "EDIT_CUT=Cut",
      "EDIT_PASTE=Paste",
      "EDIT_DELETE=Delete",
      "EDIT_SELECTALL=Select All",
      // Labels of windows the engine could draw but Vorlisk never opens.
      "MSG_BTN_YES=&Yes",
      "MSG_BTN_NO=&No",
      "MSG_BTN_OK=OK",
      "MSG_BTN_CANCEL=Cancel",
      "MSG_BTN_ABORT=&Abort",
      "MSG_BTN_RETRY=&Retry",
      "MSG_BTN_IGNORE=&Ignore",
      "MSG_BTN_ALL=&All",
      "MSG_BTN_NOTOALL=N&o to All",
      "MSG_BTN_YESTOALL=Yes to &All",
      "MSG_BTN_HELP=&Help",
      "MSG_BTN_OPEN=&Open",
      "MSG_BTN_SAVE=&Save",
      "MSG_BTN_CLOSE=Close",
      "MSG_BTN_BACK_HINT=Go to last folder visited",
      "MSG_BTN_UP_HINT=Up one level",
      "MSG_BTN_NEWFOLDER_HINT=Create new folder",
      "MSG_BTN_VIEWMENU_HINT=View menu",
      "MSG_BTN_STRETCH_HINT=Stretch",
      "MSG_FILENAME=File name:",
      "MSG_FILETYPE=Files of type:",
      "MSG_NEWFOLDER=New folder",
      "MSG_LV_DETAILS=Details",
      "MSG_LV_ICON=Large icons",
      "MSG_LV_SMALLICON=Small icons",
      "MSG_LV_LIST=List",
      "MSG_PREVIEWSKIN=Preview",
      "MSG_PREVIEWBUTTON=Button",
      "MSG_OVERWRITE=Do you want to replace the existing file?",
      "MSG_CAP_WARNING=Warning",
      "MSG_CAP_ERROR=Error",
      "MSG_CAP_INFORMATION=Information",
      "MSG_CAP_CONFIRM=Confirm",
      "MSG_CAP_SHOWFLAG=Do not show this message again",
      "CALC_CAP=Calculator",
      "ERROR=Error",
      "COLORGRID_CAP=Basic colors",
      "CUSTOMCOLORGRID_CAP=Custom colors",
      "ADDCUSTOMCOLORBUTTON_CAP=Add to Custom Colors",
      "FONTDLG_COLOR=Color:",
      "FONTDLG_NAME=Name:",
      "FONTDLG_SIZE=Size:",
      "FONTDLG_HEIGHT=Height:",
      "FONTDLG_EXAMPLE=Example",
      "FONTDLG_STYLE=Style:",
      "FONTDLG_SCRIPT=Script:",
      "DB_DELETE_QUESTION=Delete record?",
      "DB_MULTIPLEDELETE_QUESTION=Delete all selected records?",
      "NODISKINDRIVE=There is no disk in the drive or the drive is not ready",
      "NOVALIDDRIVEID=Not a valid drive ID",
      "FLV_NAME=Name",
      "FLV_SIZE=Size",
      "FLV_TYPE=Type",
      "FLV_LOOKIN=Look in:",
      "FLV_MODIFIED=Modified",
      "FLV_ATTRIBUTES=Attributes",
      "FLV_DISKSIZE=Disk size",
      "FLV_FREESPACE=Free space",
      "PRNDLG_NAME=Name:",
      "PRNDLG_PRINTER=Printer",
      "PRNDLG_PROPERTIES=Properties...",
      "PRNDLG_TYPE=Type:",
      "PRNDLG_STATUS=Status:",
      "PRNDLG_WHERE=Where:",
      "PRNDLG_COMMENT=Comment:",
      "PRNDLG_PRINTRANGE=Print range",
      "PRNDLG_COPIES=Copies",
      "PRNDLG_NUMCOPIES=Number of copies:",
      "PRNDLG_COLLATE=Collate",
      "PRNDLG_ALL=All",
      "PRNDLG_PAGES=Pages",
      "PRNDLG_SELECTION=Selection",
      "PRNDLG_PRINTTOFILE=Print to file",
      "PRNDLG_FROM=from:",
      "PRNDLG_TO=to:",
      "PRNDLG_ORIENTATION=Orientation",
      "PRNDLG_PAPER=Paper",
      "PRNDLG_PORTRAIT=Portrait",
      "PRNDLG_LANDSCAPE=Landscape",
      "PRNDLG_SOURCE=Source:",
      "PRNDLG_SIZE=Size:",
      "PRNDLG_MARGINS=Margins (millimeters)",
      "PRNDLG_MARGINS_INCHES=Margins (inches)",
      "PRNDLG_LEFT=Left:",
      "PRNDLG_RIGHT=Right:",
      "PRNDLG_TOP=Top:",
      "PRNDLG_BOTTOM=Bottom:",
      "PRNDLG_WARNING=There are no printers in your system!",
      "FIND_NEXT=Find Next",
      "FIND_WHAT=Find what:",
      "FIND_DIRECTION=Direction",
      "FIND_DIRECTIONUP=Up",
      "FIND_DIRECTIONDOWN=Down",
      "FIND_MATCH_CASE=Match case",
      "FIND_MATCH_WHOLE_WORD_ONLY=Match whole word only",
      "FIND_REPLACE_WITH=Replace with:",
      "FIND_REPLACE=Replace",
      "FIND_REPLACE_CLOSE=Close",
      "MORECOLORS=More colors...",
      "AUTOCOLOR=Automatic",
      "CUSTOMCOLOR=Custom...",
      "DBNAV_FIRST=First record",
      "DBNAV_PRIOR=Prior record",
      "DBNAV_NEXT=Next record",
      "DBNAV_LAST=Last record",
      "DBNAV_INSERT=Insert record",
      "DBNAV_DELETE=Delete record",
      "DBNAV_EDIT=Edit record",
      "DBNAV_POST=Post edit",
      "DBNAV_CANCEL=Cancel edit",
      "DBNAV_REFRESH=Refresh data",
  };
  // Returned by reference: callers read the one static list, which lives until program exit.
  return texts;
}

namespace {

// Scans the lines in order and returns on the first match, so among duplicate names the earlier
// line wins.
std::string TextIn(const std::vector<std::string>& lines, std::string_view name) {
  std::string wanted = AsciiLower(name);
  for (const std::string& line : lines) {
    // Splits at the first '=', so a text may itself contain '='. For example, "A=b=c" gives the
    // name "A" and the text "b=c". A line without '=' never matches.
    std::size_t eq = line.find('=');
    // Both sides go through AsciiLower, so "edit_copy" finds "EDIT_COPY=Copy".
    if (eq != std::string::npos && AsciiLower(std::string_view(line).substr(0, eq)) == wanted) {
      // Everything after the '=' is returned, which may be empty for a line such as "X=".
      return line.substr(eq + 1);
    }
  }
  // A missing name cannot be told apart from a line whose text is empty.
  return "";
}

}  // namespace

// ResStrings starts as the built-in list, so TextFor answers even before any other strings are
// supplied.
TskResourceStrData::TskResourceStrData(TComponent* owner)
    : TComponent(owner), ResStrings(BuiltInResourceStrings()) {}

// Uses the same matching rules as SkinResourceText's fallback: the first matching line wins, and
// an unknown name gives an empty string.
std::string TskResourceStrData::TextFor(std::string_view name) const {
  return TextIn(ResStrings, name);
}

// Once the skin data has a resource-string component, that component's answer stands even when it
// is empty. A name it lacks does not fall back to the built-in list.
std::string SkinResourceText(const TskSkinData* data, std::string_view name) {
  if (data != nullptr && data->ResourceStrData() != nullptr) {
    return data->ResourceStrData()->TextFor(name);
  }
  // Reached for null data or data without resource strings.
  return TextIn(BuiltInResourceStrings(), name);
}

}  // namespace vl
