#pragma once

// A polite request to stop (SIGTERM, as at logout or from a service manager)
// closes the program's top-level windows the way their close box does, so the
// program ends through its own exit sequence and keeps its settings.
void CloseWindowsOnTermination();
