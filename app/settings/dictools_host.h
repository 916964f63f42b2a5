// Gives the dictionary tools a settings store and the application's
// messages (dictools/host/host.h).
#pragma once

class CSettings;

// Installs the tools' host on `store`.
void InstallDictoolsHost(CSettings& store);
