#pragma once
#include "frame/text/document_placeholders.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

// The office merge of the personalised documents: the document variables put into a user's own word
// processor document by editing the document itself. A .docx (word/document.xml, its headers and
// footers) and an .odt (content.xml and styles.xml) are opened as the zip packages they are, their XML
// edited paragraph by paragraph, so that a placeholder the word processor split over several runs of
// one paragraph is still found; an .rtf goes through the rich-text fill. Case is ignored, as the office
// suite ignores it, and every asterisk of the text goes. The values are written as text, so "A & B
// <C>" comes out as "A &amp; B &lt;C&gt;" and the document stays well formed.

class OfficeMergeError : public std::runtime_error {
public:
    explicit OfficeMergeError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// The model's kind by its extension: "docx", "odt" or "rtf". A .doc is refused with "Modelo .DOC Não
// Suportado, Grave-o Como .DOCX ou .ODT"; any other extension with its own message.
QString tipodomodelooffice(const QString& caminho);

// The bytes of the model at `modelo` filled with `dados`. A model that cannot be read, or is not the
// package its extension says, throws OfficeMergeError "Não Foi Possível Abrir o Documento \"name\".".
QByteArray preencherdocumentooffice(const QString& modelo, const DadosContrato& dados);

// The filled XML of one part (exposed for the tests): every paragraph's text nodes searched as one text.
// `docx`: the text of w:t elements in w:p paragraphs; otherwise the text of text:p and text:h.
QByteArray preencherxmloffice(const QByteArray& xml, const DadosContrato& dados, bool docx);

// Where a worker's filled copy goes: the data folder's "documentos/<establishment>/" + the model's base
// name + "_" + the worker's code + the model's extension. Each worker gets his own file.
QString copiadotrabalhador(const QString& modelo, int empresa, int codigo);

// The worker's copy of the model at `modelo` filled with `dados`, written whole at copiadotrabalhador (its
// folder made when missing); its path. Throws OfficeMergeError for the model and FileOutputError for the
// copy, nothing left half-written.
QString gravarcopiadotrabalhador(const QString& modelo, int empresa, const DadosContrato& dados);
