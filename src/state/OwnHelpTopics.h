#pragma once

// Help context numbers of the program's own commands (help/topics.txt); the seed's
// commands keep theirs (1000 to 5000).
namespace help {

constexpr int ShowAllRecordsTopic = 4750;
constexpr int ImportCsvTopic = 5100;
constexpr int ExportCsvTopic = 5200;
constexpr int ConnectServerTopic = 5300;
constexpr int CopyToServerTopic = 5400;

constexpr int ExportSpreadsheetTopic = 6510;

constexpr int RestoreSafetyCopyTopic = 6110;
constexpr int SortRecordsTopic = 6310;
constexpr int TableViewTopic = 6320;
constexpr int SavedLookupsTopic = 6330;

// Label stock: the sheet's choice in the label print window.
constexpr int LabelStockTopic = 6410;
constexpr int AlignmentTopic = 6420;
constexpr int ChangeTableTopic = 6210;
constexpr int BarcodeTopic = 6430;
constexpr int ImportSpreadsheetTopic = 6520;
constexpr int UndoTopic = 6130;
constexpr int DeletedRecordsTopic = 6120;
constexpr int LanguageTopic = 6810;

// The record window's Join Tables window.
constexpr int JoinTablesTopic = 6720;

} // namespace help
