-- The competences (months) the program has opened.
CREATE TABLE mes (
  mesmac   DATE NOT NULL,
  messit   SMALLINT DEFAULT 0 NOT NULL,
  esocial  INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT pk_mes PRIMARY KEY (mesmac)
);
