// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/LanguageManager.h"

// Text ids the program asks the language files for. Every window takes its ids from here, and every
// id it can ask for lies in one of the ranges of kRequestedTextIds, which the shipped language files
// must fill completely.
namespace text_id {

// Common buttons and words.
inline constexpr TextId kCancel = 1;
inline constexpr TextId kSave = 2;
inline constexpr TextId kApply = 3;
inline constexpr TextId kClose = 4;
inline constexpr TextId kDefaults = 5;
inline constexpr TextId kAdd = 6;
inline constexpr TextId kDelete = 7;
inline constexpr TextId kChange = 8;
inline constexpr TextId kFieldTypeInteger = 9;
inline constexpr TextId kFieldTypeReal = 10;
inline constexpr TextId kFieldTypeFlag = 11;
inline constexpr TextId kFieldTypeText = 12;
inline constexpr TextId kInspectionHousings = 13;
inline constexpr TextId kNewQueenBee = 14;
inline constexpr TextId kCardDetails = 15;
inline constexpr TextId kWeekdayBase = 16; // Monday; Sunday is kWeekdayBase + 6
inline constexpr TextId kMonthBase = 23;   // January; December is kMonthBase + 11
inline constexpr TextId kFieldTypeDate = 35;
inline constexpr TextId kAllQueenBees = 36;

// Windows and components.
inline constexpr TextId kMainTitle = 257;
inline constexpr TextId kJournal = 258;
inline constexpr TextId kSettingsTitle = 259;

// Start-up: the window shown while a large journal loads, and the one message of a start refused.
inline constexpr TextId kStartupLoading = 272;
inline constexpr TextId kJournalCannotBeUsed = 273;
inline constexpr TextId kJournalNotAFile = 274;
inline constexpr TextId kJournalUnreadable = 275;
inline constexpr TextId kJournalNotADatabase = 276;
inline constexpr TextId kJournalReadOnly = 277;
inline constexpr TextId kJournalFolderNotWritable = 278;
inline constexpr TextId kJournalLocked = 279;
inline constexpr TextId kJournalOtherFault = 280;
inline constexpr TextId kJournalLeftUnchanged = 281;
inline constexpr TextId kJournalAlreadyOpen = 282;
inline constexpr TextId kSwitchToOpenJournal = 283;
inline constexpr TextId kJournalIdsBeyondRange = 284;
// A new record refused because the journal has no id left to give it.
inline constexpr TextId kNoFreeId = 285;

// The command line: "velmor --help" (usage, what Velmor does, its options and exit statuses, the language
// folder, "%s" its path), an argument refused ("%s" the argument) and "velmor --version" (the licence).
inline constexpr TextId kUsage = 288;
inline constexpr TextId kHelp = 289;
inline constexpr TextId kLanguageFolder = 290;
inline constexpr TextId kUnknownArgument = 291;
inline constexpr TextId kLicenceNotice = 292;

// Settings window and pages.
inline constexpr TextId kDefaultsQuestion = 4097;
inline constexpr TextId kColumnName = 4098;
inline constexpr TextId kColumnType = 4099;
// A user column refused because the table has one of that name: "%s" the name.
inline constexpr TextId kColumnNameTaken = 4100;
inline constexpr TextId kSettingsHeader = 4353;
inline constexpr TextId kLanguageLabel = 4354;
inline constexpr TextId kPrinterLabel = 4355;
inline constexpr TextId kStyleLabel = 4609;
inline constexpr TextId kHousingTypeLabel = 4610;
inline constexpr TextId kFrameTypeLabel = 4611;
inline constexpr TextId kTypeListsHeader = 4612;
inline constexpr TextId kPointViewSettings = 4865;
inline constexpr TextId kUserColumnsHeader = 4866;
inline constexpr TextId kShowColumnsLabel = 4867;
inline constexpr TextId kNoteSwitch = 4868;
inline constexpr TextId kFamilyViewSettings = 5121;
inline constexpr TextId kFamilySwitchBees = 5122;
inline constexpr TextId kFamilySwitchBrood = 5123;
inline constexpr TextId kFamilySwitchHoney = 5124;
inline constexpr TextId kFamilySwitchFrame = 5125;
inline constexpr TextId kFamilySwitchHousing = 5126;
inline constexpr TextId kFamilySwitchQueenBirthday = 5127;
inline constexpr TextId kFamilySwitchQueenExists = 5128;
inline constexpr TextId kFamilySwitchWax = 5129;
inline constexpr TextId kFamilySwitchType = 5130;
inline constexpr TextId kRecordViewSettings = 5377;
inline constexpr TextId kRecordSwitchGoodHoney = 5378;
inline constexpr TextId kRecordSwitchPumpHoney = 5379;
inline constexpr TextId kRecordSwitchFeeding = 5380;
inline constexpr TextId kRecordSwitchSealBrood = 5381;
inline constexpr TextId kRecordSwitchOpenBrood = 5382;
inline constexpr TextId kRecordSwitchGiveWax = 5383;
inline constexpr TextId kRecordSwitchAmbrosia = 5384;
inline constexpr TextId kRecordSwitchDiseases = 5385;

// The navigation style of the journal tree view.
inline constexpr TextId kTreeStyle = 8193;

// Questions and housing dialogs.
inline constexpr TextId kDeleteQuestion = 8208;
inline constexpr TextId kHousingName = 8209;
inline constexpr TextId kNewHousingCaption = 8210;
inline constexpr TextId kChangeHousingCaption = 8211;
inline constexpr TextId kAddHousingCaption = 8212;
inline constexpr TextId kPeriodFrom = 8213;
inline constexpr TextId kPeriodTo = 8214;

// The delete questions: what goes with the record ("%1", "%2": its name or date, counts) and what stays.
inline constexpr TextId kDeletePointQuestion = 8224;
inline constexpr TextId kDeleteFamilyQuestion = 8225;
inline constexpr TextId kDeleteInspectionQuestion = 8226;
inline constexpr TextId kPointDeleteTakes = 8227;
inline constexpr TextId kFamilyDeleteTakes = 8228;
inline constexpr TextId kPointQueensStay = 8229;
inline constexpr TextId kFamilyQueensStay = 8230;

// Navigation menu, form titles and delete captions.
inline constexpr TextId kAddPoint = 8448;
inline constexpr TextId kChangePoint = 8449;
inline constexpr TextId kDeletePoint = 8450;
inline constexpr TextId kAddFamily = 8451;
inline constexpr TextId kChangeFamily = 8452;
inline constexpr TextId kDeleteFamily = 8453;
inline constexpr TextId kAddInspection = 8454;
inline constexpr TextId kChangeInspection = 8455;
inline constexpr TextId kDeleteInspection = 8456;
inline constexpr TextId kDeleteQueenBee = 8457;
inline constexpr TextId kAddQueenBee = 8458;
inline constexpr TextId kChangeQueenBee = 8459;
inline constexpr TextId kDeleteHousing = 8460;

// What a form says of a value its column cannot hold: "%s" the row's caption, "%d" the longest text
// (8464) or the lowest and the highest number (8465).
inline constexpr TextId kTextTooLong = 8464;
inline constexpr TextId kNumberOutOfRange = 8465;
// A stored list value that is none of the list's choices, "%d" the value; a name left empty, "%s" its row.
inline constexpr TextId kUnlistedChoice = 8472;
inline constexpr TextId kNameMissing = 8473;
// A change form saved after its record was deleted.
inline constexpr TextId kRecordDeletedMeanwhile = 8466;

inline constexpr TextId kJournalTab = 8704;
inline constexpr TextId kQueenBeesTab = 8705;

// Texts computed from a base: base + code.
inline constexpr TextId kFamilyTypeBase = 8720; // family types 0 to 13
inline constexpr int kFamilyTypeCount = 14;
inline constexpr TextId kHousingTypeBase = 8736; // built-in housing types 0 to 7
inline constexpr TextId kFrameTypeBase = 8752;   // built-in frame types 0 to 6
inline constexpr TextId kQueenFlagBase = 8768;   // queen bee flags 0 to 3
inline constexpr TextId kDiseaseBase = 8784;     // disease codes 0 to 32
inline constexpr TextId kBreedBase = 9248;       // breeds 0 to 33

// Housing manager and add-housing dialog.
inline constexpr TextId kHousings = 8832;
inline constexpr TextId kNewHousingTab = 8833;
inline constexpr TextId kExistingHousingTab = 8834;
inline constexpr TextId kUnrecordedHousingTab = 8835;
inline constexpr TextId kSelectedHousing = 8836;

// Column headers and field labels of points, families and inspections: 8960 to 8980.
inline constexpr TextId kColumnBase = 8960;
// Queen bee texts: 9216 to 9244.
inline constexpr TextId kQueenBeeTextBase = 9216;
// A mother refused because she is the queen bee herself or one of her descendants.
inline constexpr TextId kMotherWouldBeDescendant = 9243;
// How the queen bee manager's pages take a mother: by a click on a queen bee in the tree.
inline constexpr TextId kPickMotherHint = 9244;

// The box after an unexpected failure: caption and question; the one message of a failure during start-up.
inline constexpr TextId kCrashCaption = 12544;
inline constexpr TextId kCrashQuestion = 12545;
inline constexpr TextId kCrashAtStart = 12546;

// Backups: the settings page, its questions and the messages of copies, restores and the check at start.
inline constexpr TextId kBackups = 12800;
inline constexpr TextId kBackupAutomatic = 12801;
inline constexpr TextId kBackupDailyLabel = 12802;
inline constexpr TextId kBackupMonthlyLabel = 12803;
inline constexpr TextId kBackupOtherFolderLabel = 12804;
inline constexpr TextId kBackupCopiesHeader = 12805;
inline constexpr TextId kBackUpNow = 12806;
inline constexpr TextId kBackupRestore = 12807;
inline constexpr TextId kBackupOpenFolder = 12808;
inline constexpr TextId kBackupDaily = 12809;
inline constexpr TextId kBackupMonthly = 12810;
inline constexpr TextId kKilobytes = 12811;
inline constexpr TextId kMegabytes = 12812;
inline constexpr TextId kBackupDailyRule = 12813;
inline constexpr TextId kBackupMonthlyRule = 12814;
inline constexpr TextId kRestoreQuestion = 12815;
inline constexpr TextId kRestoreDone = 12816;
inline constexpr TextId kRestoreFailed = 12817;
inline constexpr TextId kBackupFailed = 12818;
inline constexpr TextId kAutomaticBackupFailed = 12819;
inline constexpr TextId kOtherFolderMissing = 12820;
inline constexpr TextId kJournalDamaged = 12821;
inline constexpr TextId kRestoreFromSoundCopy = 12822;
inline constexpr TextId kNoSoundCopy = 12823;
inline constexpr TextId kDamagedRestoreFailed = 12824;

// Desk entry: repeating a family's last inspection and the yard round of a point.
inline constexpr TextId kRepeatInspection = 14080;
inline constexpr TextId kYardRound = 14081;
inline constexpr TextId kRoundDate = 14082;
inline constexpr TextId kSaveRound = 14083;
inline constexpr TextId kRoundPrefilledSwitch = 14084;
inline constexpr TextId kRoundRowRefused = 14085;
inline constexpr TextId kRoundNothingTyped = 14086;
inline constexpr TextId kRoundHivesOf = 14087;
// Export to CSV: the table menu item, the toolbar's tooltip, the questions where to save, the file
// kind, column titles of the journal's files, the reasons an export fails, the command line's texts.
inline constexpr TextId kExportCsvMenu = 13312;
inline constexpr TextId kExportJournalCsv = 13313;
inline constexpr TextId kSaveTableCsv = 13314;
inline constexpr TextId kJournalCsvFolder = 13315;
inline constexpr TextId kCsvFiles = 13316;
inline constexpr TextId kNumberColumn = 13317;
inline constexpr TextId kMotherColumn = 13318;
inline constexpr TextId kCannotWrite = 13319;
inline constexpr TextId kNoJournal = 13320;
inline constexpr TextId kNotAJournal = 13321;
inline constexpr TextId kCannotReadJournal = 13322;
inline constexpr TextId kNoSuchPoint = 13323;
inline constexpr TextId kNoSuchFamily = 13324;
inline constexpr TextId kExportHelp = 13325;
inline constexpr TextId kExportUsage = 13326;
inline constexpr TextId kExportWrote = 13327;
inline constexpr TextId kNoSuchFolder = 13328;
inline constexpr TextId kJournalExported = 13329;
inline constexpr TextId kWrongId = 13330;
inline constexpr TextId kMotherNumberColumn = 13331;
// Printing and PDF: menus, documents, the page foot and the command line's export pdf.
inline constexpr TextId kPrintMenu = 13568;
inline constexpr TextId kSavePdfMenu = 13569;
inline constexpr TextId kColonyCard = 13570;
inline constexpr TextId kYardSheet = 13571;
inline constexpr TextId kPedigree = 13572;
inline constexpr TextId kPdfFiles = 13573;
inline constexpr TextId kPrintPageOf = 13574;
inline constexpr TextId kPdfNotWritten = 13575;
inline constexpr TextId kPrintTableTip = 13576;
inline constexpr TextId kGrandmother = 13577;
inline constexpr TextId kGreatGrandmother = 13578;
inline constexpr TextId kGreatGreatGrandmother = 13579;
inline constexpr TextId kAncestorOfGeneration = 13580;
inline constexpr TextId kLastInspections = 13581;
inline constexpr TextId kHivesOnDate = 13582;
inline constexpr TextId kDaughters = 13583;
inline constexpr TextId kAncestors = 13584;
inline constexpr TextId kNoQueenRecorded = 13585;
inline constexpr TextId kNoInspectionsRecorded = 13586;
inline constexpr TextId kLastInspection = 13587;
inline constexpr TextId kYardSheetFillIn = 13588;
inline constexpr TextId kYardSheetHint = 13589;
inline constexpr TextId kNoDaughtersRecorded = 13590;
inline constexpr TextId kApiaries = 13591;
inline constexpr TextId kColoniesOf = 13592;
inline constexpr TextId kInspectionsOf = 13593;
inline constexpr TextId kExportPdfHelp = 13594;
inline constexpr TextId kExportPdfUsage = 13595;
inline constexpr TextId kNoQueenWithId = 13598;
inline constexpr TextId kCannotWritePdf = 13599;
inline constexpr TextId kNoJournalHere = 13600;
inline constexpr TextId kJournalUnusable = 13601;
inline constexpr TextId kLivingStatus = 13602;
inline constexpr TextId kPrintColonyCard = 13603;
inline constexpr TextId kColonyCardPdf = 13604;
inline constexpr TextId kPrintYardSheet = 13605;
inline constexpr TextId kYardSheetPdf = 13606;
inline constexpr TextId kPrintPedigree = 13607;
inline constexpr TextId kPedigreePdf = 13608;
// Season charts: the tab, saving a chart as a picture, the charts' titles and empty states.
inline constexpr TextId kChartsTab = 13824;
inline constexpr TextId kSaveChartPng = 13825;
inline constexpr TextId kPngImages = 13826;
inline constexpr TextId kSaveChartCaption = 13827;
inline constexpr TextId kChartNotSaved = 13828;
inline constexpr TextId kFamilyChartTitle = 13829;
inline constexpr TextId kFamilyChartEmpty = 13830;
inline constexpr TextId kPointHarvestTitle = 13831;
inline constexpr TextId kPointSeasonsTitle = 13832;
inline constexpr TextId kSeasonsTitle = 13833;
inline constexpr TextId kHarvestEmpty = 13834;
inline constexpr TextId kSeasonsEmpty = 13835;
inline constexpr TextId kKilogramsShort = 13836;
inline constexpr TextId kChartClickHint = 13837;
// Undo and redo: the toolbar's tooltips, the message of a change that can no longer be undone or redone
// (the change, the reason), the reasons, and the names of changes: an action ("delete %s") of a record
// ("colony %s"), "%s and %s more" for a change of many records.
inline constexpr TextId kUndoTooltip = 13056;
inline constexpr TextId kRedoTooltip = 13057;
inline constexpr TextId kNothingToUndo = 13058;
inline constexpr TextId kNothingToRedo = 13059;
inline constexpr TextId kCannotUndo = 13060;
inline constexpr TextId kCannotRedo = 13061;
inline constexpr TextId kRecordChangedSince = 13062;
inline constexpr TextId kRecordIdTaken = 13063;
inline constexpr TextId kRecordsAddedSince = 13064;
inline constexpr TextId kTablesChangedSince = 13065;
inline constexpr TextId kAndMore = 13066;
inline constexpr TextId kActionAdd = 13072;
inline constexpr TextId kActionDelete = 13073;
inline constexpr TextId kActionChange = 13074;
inline constexpr TextId kActionRename = 13075;
inline constexpr TextId kActionMove = 13076;
inline constexpr TextId kActionSetMother = 13077;
inline constexpr TextId kActionSetColony = 13078;
inline constexpr TextId kRecordPoint = 13088;
inline constexpr TextId kRecordFamily = 13089;
inline constexpr TextId kRecordInspection = 13090;
inline constexpr TextId kRecordQueenBee = 13091;
inline constexpr TextId kRecordHousing = 13092;
inline constexpr TextId kRecordHousingType = 13093;
inline constexpr TextId kRecordFrameType = 13094;
inline constexpr TextId kRecordUserColumn = 13095;
inline constexpr TextId kRecordUserValue = 13096;
inline constexpr TextId kRecordHousingRow = 13097;
inline constexpr TextId kRecordHarvest = 13098;
inline constexpr TextId kRecordOther = 13099;

struct Range {
    TextId first;
    TextId last;
};

// Every id the program can ask for.
inline constexpr Range kRequestedTextIds[] = {
    {1, 36},      // buttons, field types, weekdays 16-22, months 23-34
    {257, 259},   // main window, journal, settings
    {272, 285},   // start-up window, the messages of a refused start, a journal without free ids
    {288, 292},   // command line: help, a refused argument, the licence notice
    {4097, 4100}, // defaults question, column dialog labels, a column name taken
    {4353, 4355}, // main settings
    {4609, 4612}, // journal settings
    {4865, 4868}, // view settings
    {5121, 5130}, // family view settings
    {5377, 5385}, // inspection view settings
    {8193, 8193}, // tree style
    {8208, 8214}, // questions, housing dialogs, period
    {8224, 8230}, // delete questions
    {8448, 8460}, // navigation menu and form titles
    {8464, 8466}, // values a form cannot store, a record deleted meanwhile
    {8472, 8473}, // a stored value not in its list, a name left empty
    {8704, 8705}, // journal tabs
    {8720, 8733}, // family types
    {8736, 8743}, // housing types
    {8752, 8758}, // frame types
    {8768, 8771}, // queen bee flags
    {8784, 8816}, // diseases
    {8832, 8836}, // housing dialogs
    {8960, 8980}, // columns and field labels
    {9216, 9244}, // queen bee texts
    {9248, 9281}, // breeds
    // the box after an unexpected failure
    {12544, 12546},
    {12800, 12824}, // backups
    {14080, 14087}, // repeating the last inspection, the yard round
    {13312, 13331}, // export to CSV
    {13568, 13595}, // printing and PDF
    {13598, 13608},
    {13824, 13837}, // season charts
    {13056, 13066}, // undo and redo: tooltips, messages, reasons
    {13072, 13078}, // names of changes: actions
    {13088, 13099}, // names of changes: records
};

} // namespace text_id
