// Installs ejdesk's schedule (web/schedule) in its web hooks: the command
// target that keeps the scheduled pages, ticks them once a minute and
// carries out the schedule commands, on the application's view, main
// window, bar and browser command target.
#pragma once

void InstallWebScheduleHooks();
