CREATE TABLE efer (
  empreg  INTEGER NOT NULL,
  fercod  INTEGER NOT NULL,
  feripa  DATE NOT NULL,
  ferper  INTEGER NOT NULL,
  ativo   SMALLINT DEFAULT 1 NOT NULL
);

CREATE INDEX ix_efer ON efer (empreg, fercod, feripa, ferper);
