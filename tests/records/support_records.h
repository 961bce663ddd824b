#pragma once

#include <QString>

// The people table most record and look-up tests use: Name, City, Age (integer),
// Salary (currency), Born (date), with six records.
void createPeople(const QString &file);
