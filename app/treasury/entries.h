#pragma once
// What the treasury's entry forms share: the refusal title, dates and numbers as typed and as
// stored, and the question before a money record is deleted.

#include <QString>

struct Env;

inline const QString ERROR_TITLE = QStringLiteral("Erreur");

// The number typed in a number field when it is a usable one (a whole number above 0), else 0.
qint64 typedNumber(const QString& text);

// The DateNum of a typed date the tables can store: valid for the forms and a real calendar
// day. -1 otherwise (31/02/2020 passes the form's check but has no DateNum).
qint64 storableDateNum(const QString& date);

// The date of a stored row as the forms show it: from its DateNum, or its date text when the
// DateNum is unusable.
QString storedDateText(const QString& dateNum, const QString& dateText);

// "Etes-vous sûr de vouloir supprimer cette opération ?"; true for Yes.
bool confirmDeletion(Env& env);
