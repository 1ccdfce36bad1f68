-- Other credits: one value per establishment, worker and month, credited outside the payroll items;
-- written by the other credits control and its spreadsheet import, read by the payment lists and files.
CREATE TABLE ocr (
  ocremp  INTEGER NOT NULL,
  ocrcod  INTEGER NOT NULL,
  ocrmac  DATE NOT NULL,
  ocrval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_ocr PRIMARY KEY (ocremp, ocrcod, ocrmac)
);
