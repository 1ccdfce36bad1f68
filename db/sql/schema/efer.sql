CREATE TABLE efer (
  empreg  INTEGER NOT NULL,
  fercod  INTEGER NOT NULL,
  feripa  DATE NOT NULL,
  ferper  INTEGER NOT NULL,
  ativo   SMALLINT DEFAULT 1 NOT NULL,
  -- The enjoyment period as the vacation calculation recorded it.
  ferfpa  DATE,
  ferigo  DATE,
  ferfgo  DATE,
  ferabo  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  ferdte  SMALLINT DEFAULT 0 NOT NULL,
  ferefe  SMALLINT DEFAULT 0 NOT NULL
);

CREATE INDEX ix_efer ON efer (empreg, fercod, feripa, ferper);
