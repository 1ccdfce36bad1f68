-- The texts of the codes of the NIS-PIS registration's return file: the error codes (four characters) with
-- what they mean and what to do, and the field codes (six characters) with the field they name. Loaded
-- from the published list given to the database creator.
CREATE TABLE errosnis (
  codigo     VARCHAR(6) NOT NULL,
  descricao  VARCHAR(300),
  acao       VARCHAR(300),
  CONSTRAINT pk_errosnis PRIMARY KEY (codigo)
);
