#pragma once

// Each table registers itself; RegisterProgramResources calls them all.
void RegisterMenuTable();
void RegisterAcceleratorTable();
void RegisterStringTable();
void RegisterDialogTables();
