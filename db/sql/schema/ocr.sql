-- Other credits: one value per establishment, worker and month.
CREATE TABLE ocr (
  ocremp  INTEGER NOT NULL,
  ocrcod  INTEGER NOT NULL,
  ocrmac  DATE NOT NULL,
  ocrval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_ocr PRIMARY KEY (ocremp, ocrcod, ocrmac)
);
