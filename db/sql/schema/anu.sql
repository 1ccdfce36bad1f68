-- Seniority bands (1, 2, 3 and 5 years), numbered per establishment; the month is the one the band was
-- created in, not part of the key.
CREATE TABLE anu (
  anuemp  INTEGER NOT NULL,
  anufai  INTEGER NOT NULL,
  anumac  DATE NOT NULL,
  anuini  DATE,
  anuqtd  INTEGER DEFAULT 0 NOT NULL,
  anuper  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  anuval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  -- Seniority bands: admission limit of a band.
  anulim  DATE,
  anudes  VARCHAR(30) DEFAULT '' NOT NULL,
  CONSTRAINT pk_anu PRIMARY KEY (anuemp, anufai)
);
