#pragma once
#include <QChar>
#include <QString>

// Text cleaning, padding and small tests on characters. "Blank" is the space character.

// (width - length) div 2 blanks on each side, then blanks up to the width; a longer text is unchanged.
QString centralizar(const QString& texto, int largura);
// n blanks (none for n <= 0).
QString espacos(int n);
// The text repeated until the result has at least n characters; empty for n = 0 or an empty text;
// the text once for a negative n (the zero-fillers rely on it: a too long value gets one "0" in front).
QString replicar(const QString& texto, int n);
// Exactly n copies (none for n <= 0).
QString repetir(const QString& texto, int n);
QString retirarespacos(const QString& texto);
QString retirarespacosfinais(const QString& texto);
QString trocarcaractere(const QString& texto, QChar caractere, const QString& substituto);
// A text typed in a registry (an establishment's name, a report's subject) as the name of one file or
// folder: path separators and the characters a file system refuses (\ / : * ? " < > |) become "_",
// control characters blanks, runs of dots one dot, at most `maximo` characters, no dot or blank at either
// end. Never "..", never a path; empty when nothing is left.
QString nomedearquivo(const QString& texto, int maximo = 120);
// Position (from 1) of the last occurrence, 0 when absent.
int ultimaposicao(QChar caractere, const QString& texto);
// Removes / - . , : \ blank ( * ) [ ] º ª +
QString retirarpontuacao(const QString& texto);
QString limpardocumento(const QString& texto);
QString retirarzeros(const QString& texto);
// Removes / - , : \ . and reduces runs of blanks to one.
QString limpartexto(const QString& texto);
// One pass: upper-case Ç Ã Õ Á É Í Ó Ú lose their accents, a pair of blanks becomes one, a final "-"
// becomes a blank.
QString tiraracentos(const QString& texto);
// Accents of both cases removed, each "-" takes the next character with it into one blank, runs of
// blanks reduced to one, line breaks (CR LF) removed: "SÃO JOSÉ-SC" gives "SAO JOSE C".
QString removeracentos(const QString& texto);
// Characters outside US-ASCII become "?".
QString converterascii(const QString& texto);
// "RUA DAS FLORES-SUL/CENTRO" gives "Rua Das Flores-Sul/Centro".
QString primeiramaiuscula(const QString& texto);
// Item n (from 0) of a list separated by ";", trimmed; empty when there are fewer items.
QString itemdalista(const QString& lista, int n);
bool enumerico(const QString& texto);
bool edigito(QChar caractere);
// The character's code when between 32 and 254, otherwise 255.
int codigodocaractere(QChar caractere);

template <typename T> T escolhervalor(bool condicao, const T& valor1, const T& valor2) {
    return condicao ? valor1 : valor2;
}

// Identification numbers grouped by their digits at fixed positions, whatever their length (a shorter number
// leaves the later groups empty); empty for an empty number: "12056789012" gives "12.05678.901-2".
QString pisformatado(const QString& pis);
QString cpfformatado(const QString& cpf);
QString cnpjformatado(const QString& cnpj);
QString ceiformatado(const QString& cei);
QString cepformatado(const QString& cep);
