CREATE TABLE paises (
  codigo  INTEGER NOT NULL,
  nacion  VARCHAR(60),
  -- The country's name and its eSocial code ("105" is Brazil).
  nome    VARCHAR(60),
  codeso  VARCHAR(3),
  CONSTRAINT pk_paises PRIMARY KEY (codigo)
);

-- The registry and the accident report name the countries by their eSocial code.
CREATE INDEX ix_paises_codeso ON paises (codeso);
