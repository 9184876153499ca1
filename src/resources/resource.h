#pragma once

// Every resource id of the program, and the one call that makes the resource
// tables known to the platform.

// Commands.
inline constexpr int CMD_OPEN = 101;
inline constexpr int CMD_SELECT_DRAWING = 102;
inline constexpr int CMD_SAVE = 103;
inline constexpr int CMD_SAVE_AS = 104;
inline constexpr int CMD_EXIT = 105;
inline constexpr int CMD_PRINT = 106;
inline constexpr int CMD_PRINT_SETUP = 107;
inline constexpr int CMD_UNDO = 110;
inline constexpr int CMD_CLEAR = 111;
inline constexpr int CMD_VALIDATE = 112;
inline constexpr int CMD_SHOW_COMPLETED = 113;
inline constexpr int CMD_CHANGE_COLOUR = 114;
inline constexpr int CMD_RESET_COLOURS = 115;
inline constexpr int CMD_COPY = 116;
inline constexpr int CMD_PASTE = 117;
inline constexpr int CMD_PENCIL_SWITCH = 118;
inline constexpr int CMD_FIT_IN_WINDOW = 120;
inline constexpr int CMD_ACTUAL_SIZE = 121;
inline constexpr int CMD_ZOOM_IN = 122;
inline constexpr int CMD_ZOOM_OUT = 123;
inline constexpr int CMD_CREATE_MODE = 130;
inline constexpr int CMD_BEEP_ON_WRONG = 131;
inline constexpr int CMD_FONT = 132;
inline constexpr int CMD_NUMBERS = 133;
inline constexpr int CMD_LETTERS = 134;
inline constexpr int CMD_SHAPES = 135;
inline constexpr int CMD_COLOURS = 136;
inline constexpr int CMD_CENTRE_HOT_SPOT = 137;
inline constexpr int CMD_HELP_CONTENTS = 141;
inline constexpr int CMD_USING_HELP = 143;
inline constexpr int CMD_ABOUT = 144;
inline constexpr int CMD_TIDY_NUMBERS = 150;
// Items for children and classrooms.
inline constexpr int CMD_SHOW_WHERE = 160;
inline constexpr int CMD_PRINT_SHEET = 161;

// Bitmaps.
inline constexpr int BMP_TITLE_DRAWING = 300;
inline constexpr int BMP_REWARD = 301;
inline constexpr int BMP_REWARD_MASK = 302;
inline constexpr int BMP_TOOL_FACES_FIRST = 1100; // faces 1100..1131

// Cursors.
inline constexpr int CUR_PAINT_POT = 1000;
inline constexpr int CUR_PAINT_POT_CENTRED = 1001;
inline constexpr int CUR_PENCIL = 1002;
inline constexpr int CUR_NUMBER_FIRST = 1010; // 1010 + n shows the number n

// Icons.
inline constexpr int ICON_PROGRAM = 3000; // the first of three animation frames
inline constexpr int ICON_FRAME_COUNT = 3; // 3000, 3001, 3002: the colours turn
inline constexpr const char* ICON_NAME = "PTN_ICON"; // the program's icon, as 3000

// Dialogs and their controls.
inline constexpr const char* DLG_ABORT = "ABORT";
inline constexpr int IDC_PRINTER_NAME = 402; // "default printer" until the job's printer is known
inline constexpr int IDC_PRINTER_PORT = 403;
inline constexpr const char* DLG_ABOUT = "ABOUT";
inline constexpr int IDC_ABOUT_ICON = 406;

// Strings: the wave files of the spoken cues.
inline constexpr int STR_AGAIN_WAV = 3132;
inline constexpr int STR_WIN_WAV = 3133;
inline constexpr int STR_NO_NUMBER_WAV = 3134;
inline constexpr int STR_OUTLINE_WAV = 3135;
inline constexpr int STR_WELCOME_WAV = 3136;
inline constexpr int STR_BYE_WAV = 3137;

// The menu bar and the accelerator table share this name.
inline constexpr const char* MENU_NAME = "PintoraMenu";

// Makes the menu, accelerator and string tables known to the platform. Idempotent.
void RegisterProgramResources();
