#pragma once
#include "frame/forms/record_fields.h"

#include <QString>

class Connection;

// The worker's two toxicological exams, admission ("...e" columns) and dismissal ("...s"), kept in the
// worker row (fun). The write leaves the commit to the caller.

// The fields of both exams, in the order of the form.
RecordFields camposdosexames();
// "select funnom, examee, ... from fun where funemp=:funemp and funcod=:funcod ".
QString sqlexamestoxicologicos();
// Writes every exam column at once, as typed (texts trimmed, an empty date null), with funtat 0.
void gravarexamestoxicologicos(Connection& conexao, int empresa, int funcod, const RecordValues& valores);
