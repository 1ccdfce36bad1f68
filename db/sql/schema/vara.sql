-- Labour-court records: courts, classes, lawyers, situations and documents.
CREATE TABLE vara (
  codigo  INTEGER NOT NULL,
  nome    VARCHAR(60),
  cidade  VARCHAR(60),
  uf      INTEGER,
  CONSTRAINT pk_vara PRIMARY KEY (codigo)
);
