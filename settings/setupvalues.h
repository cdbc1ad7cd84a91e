#pragma once
// The read-only installation key, the keys that earlier versions of the
// program left behind, reinstallation detection and the local currency rate.
//
// Where the values live:
//  - the installation key is the INI file installed with the program
//    (CQuantoraApp::SetupProfile); a subkey is a section, values of the key
//    itself come before the first section (an INI written with a [General]
//    section for them is read as well);
//  - the machine keys of earlier versions are sections of that file:
//    "EARLIER_VERSIONS\3.1" holds the values of the 3.1 key itself (Company,
//    NAME) and "EARLIER_VERSIONS\3.1\DATABASE_OPTIONS" one of its subkeys;
//    the key of this version, 3.2, is the installation key itself;
//  - the per-user profile of version 3.1 is the INI file
//    "Ceiling Quantora 3.1.ini" beside the current profile file.

#include <QString>
#include <QStringList>

#include "core/profilekeys.h"

// A value of the installation key joined with `subkey` ("" for the key
// itself); `def` when the key or the value is missing.
QString ReadSetupValue(const QString& subkey, const QString& name, const QString& def = QString());
// The same for a key of core/profilekeys.h: its default unless `def` is given.
QString ReadSetupValue(const ProfileStringKey& key);
QString ReadSetupValue(const ProfileStringKey& key, const QString& def);

// The same against the 3.1 machine key (`machine` == 1) or the 3.1 per-user
// profile (any other value).
QString ReadOldSetupValue(const QString& subkey, const QString& name, const QString& def,
                          int machine);
QString ReadOldSetupValue(const ProfileStringKey& key, const QString& def, int machine);

// A value of the machine key of an earlier version ("3.2", "3.1", "3.0",
// "2.1", "2.0") itself; empty when missing.
QString ReadVersionKeyValue(const QString& version, const QString& name);
// The versions whose machine keys are consulted for the company and the
// contact name, newest first.
QStringList EarlierVersionKeys();
// The company an installation names: the value Company of the installation
// key or of an earlier version's machine key (the oldest that has one wins),
// leading blanks removed; empty when none names one. Where it is empty the
// user types the company on the User Address page.
QString InstalledCompany();

// The file of the 3.1 per-user profile: beside the current profile.
QString OldUserProfilePath();
// Tests: use this file instead (empty restores the default).
void SetOldUserProfilePath(const QString& path);

// TRUE while a new installation is pending: the installation's stamp
// SETUP\REINSTALLED differs from the profile's GENERAL_OPTIONS\REINSTALLED.
// With `apply` the stamp is copied into the profile, which ends it.
bool DetectReinstallation(bool apply);

// `value` in the product database's currency times the rate 1DEMEQTO.
double ToLocalCurrency(double value);

// The database `name` to use: the per-user copy in the "DATA" folder when
// there is one not older than the file in the shared folder (product-data
// updates go there, the shared folder being read-only), else the shared file.
QString PreferredDatabasePath(const QString& sharedFolder, const QString& name);
